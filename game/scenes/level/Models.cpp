/*
 * Builds the level's visible models out of coloured primitives, hung as new children under the
 * object the caller passes in. Moving models keep their idle motion on an inner child, which
 * leaves the outer object free for game code to place. A field is the one model with two states:
 * AddField lays out the closed look with the soil bed and ridges hidden low, ShowOpenField
 * switches the same parts straight to the open look, and FillFieldWithNotes adds a grid of notes.
 * Many heights depend on each other across these functions, so a change to one usually needs its
 * partners changed too.
 */
#include "game/scenes/level/Models.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/graphics/WorldLabel.h"
#include "game/scenes/level/ModelMotion.h"
#include "game/scenes/level/ModelParts.h"

namespace Main::Scripts::Models {
namespace {

using engine::Primitive;
using engine::SceneObject;
using Parts::Box;
using Parts::Child;
using Parts::Mesh;
using Parts::Shade;

constexpr glm::vec4 kWhite{0.97f, 0.97f, 0.95f, 1.0f};
constexpr glm::vec4 kWood{0.78f, 0.56f, 0.34f, 1.0f};
constexpr glm::vec4 kLeaf{0.36f, 0.62f, 0.24f, 1.0f};  // yellower than a note
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr glm::vec4 kClosedPlot{0.8f, 0.87f, 0.62f, 1.0f};
constexpr glm::vec4 kPetrolRed{0.9f, 0.2f, 0.17f, 1.0f};

// Dashes along the rim of a rectangle of `size` (x, z) at height y.
void DashedRim(SceneObject& object, glm::vec2 size, float y, glm::vec4 color) {
    constexpr float kDash = 0.34f;
    constexpr float kStep = 0.56f;
    constexpr float kWidth = 0.07f;
    // Rounds the number of dashes and then stretches the step, so the dashes fill the side evenly
    // with no odd gap at the end. A side of 4 gives 4 / 0.56 = 7.1, so 7 dashes with a step of
    // 0.571, the first centred at -1.714. At least one dash is made, which also keeps the division
    // away from zero.
    const auto along = [&](float length, auto place) {
        const int dashes = std::max(1, static_cast<int>(std::round(length / kStep)));
        const float step = length / static_cast<float>(dashes);
        for (int i = 0; i < dashes; ++i) {
            place(-length * 0.5f + step * (static_cast<float>(i) + 0.5f));
        }
    };
    // Pulled in by a full dash width, so the dashes' outer edges end 0.035 inside the rectangle
    // instead of hanging over it.
    const glm::vec2 half = size * 0.5f - glm::vec2(kWidth);
    along(size.x, [&](float x) {
        Box(object, {x, y, -half.y}, {kDash, 0.02f, kWidth}, color);
        Box(object, {x, y, half.y}, {kDash, 0.02f, kWidth}, color);
    });
    along(size.y, [&](float z) {
        Box(object, {-half.x, y, z}, {kWidth, 0.02f, kDash}, color);
        Box(object, {half.x, y, z}, {kWidth, 0.02f, kDash}, color);
    });
}

// `size` is the width of the main ball; the two side balls are fractions of it, so the shrub
// scales as a whole. Only the main ball casts a blob shadow, which gives one shadow per shrub.
SceneObject& Shrub(SceneObject& parent, glm::vec3 at, float size) {
    SceneObject& shrub = Child(parent, "Shrub", at);
    Mesh(shrub, Primitive::Sphere, {0, size * 0.45f, 0}, glm::vec3(size), kLeaf).castsBlobShadow =
        true;
    Mesh(shrub, Primitive::Sphere, {size * 0.4f, size * 0.3f, -size * 0.1f}, glm::vec3(size * 0.7f),
         Shade(kLeaf, 0.15f));
    Mesh(shrub, Primitive::Sphere, {-size * 0.35f, size * 0.28f, size * 0.15f},
         glm::vec3(size * 0.6f), Shade(kLeaf, -0.1f));
    return shrub;
}

// A little sign with a padlock: the field cannot be walked into yet.
SceneObject& LockSign(SceneObject& parent, glm::vec3 at) {
    SceneObject& sign = Child(parent, "LockSign", at);
    Box(sign, {0, 0.3f, 0}, {0.08f, 0.6f, 0.08f}, kWood);
    Box(sign, {0, 0.62f, -0.05f}, {0.5f, 0.38f, 0.06f}, Shade(kWood, 0.25f));
    // The lock's body and the disc behind its top sit on the -z face of the board, the side the
    // default camera offset looks from. The body reaches up to 0.66, so just the upper part of the
    // disc shows and reads as the shackle.
    Box(sign, {0, 0.58f, -0.09f}, {0.2f, 0.16f, 0.04f}, kGold);
    Mesh(sign, Primitive::Cylinder, {0, 0.68f, -0.09f}, {0.14f, 0.04f, 0.14f}, Shade(kGold, -0.2f),
         {90, 0, 0});
    return sign;
}

}  // namespace

// Fields not set here keep the defaults of CharacterLook, so changing those defaults changes the
// helpers as well.
CharacterLook CharacterLook::Helper() {
    CharacterLook look;
    look.shirt = Palette::kHelperShirt;
    look.trousers = {0.3f, 0.42f, 0.62f, 1.0f};
    look.hair = {0.15f, 0.12f, 0.1f, 1.0f};
    look.cap = true;
    return look;
}

// ---- money ---------------------------------------------------------------------------------

SceneObject& AddFieldNote(SceneObject& parent) {
    SceneObject& note = Child(parent, "FieldNote");
    auto& bill = Box(note, {0, 0.025f, 0}, {0.28f, 0.05f, 0.15f}, Palette::kNoteGreen);
    bill.castsBlobShadow = true;
    bill.blobShadowGap = 0.0f;
    // The bill's top is at 0.05. This layer ends at 0.053 and the dark middle at 0.056, so each
    // lies slightly proud of the one below and their faces do not flicker against each other.
    Box(note, {0, 0.051f, 0}, {0.18f, 0.004f, 0.09f}, Palette::kNotePaleGreen);
    // Boxes only: a field holds many notes, and round meshes cost many more triangles.
    Box(note, {0, 0.054f, 0}, {0.05f, 0.004f, 0.05f}, Shade(Palette::kNoteGreen, -0.25f));
    return note;
}

SceneObject& AddStackNote(SceneObject& parent) {
    SceneObject& note = Child(parent, "StackNote");
    // The coats below share this box's centre but are slightly larger, 0.283 and then 0.286
    // against 0.28 in width, so they show on the outside. Equal sizes would put their faces in the
    // same plane.
    Box(note, {0, 0.09f, 0}, {0.28f, 0.17f, 0.18f}, Palette::kNoteGreen);
    // The bills' pale edges along the middle, a paper band round the short side and a dark
    // underside: each bundle is told apart from the one on top of it.
    Box(note, {0, 0.09f, 0}, {0.283f, 0.05f, 0.183f}, Shade(Palette::kNoteGreen, 0.3f));
    Box(note, {0, 0.09f, 0}, {0.286f, 0.174f, 0.05f}, kWhite);
    Box(note, {0, 0.008f, 0}, {0.282f, 0.016f, 0.182f}, Shade(Palette::kNoteGreen, -0.35f));
    return note;
}

// ---- fields and areas ------------------------------------------------------------------

FieldParts AddField(SceneObject& parent, glm::vec2 size, int dirtCount) {
    // The parts come out in the closed state. The returned pointers refer to objects owned by the
    // scene, so they hold only as long as those objects live.
    FieldParts parts;
    SceneObject& field = Child(parent, "Field");
    parts.field = &field;

    SceneObject& closed = Child(field, "ClosedGround");
    // The slab fills 0 to 0.12. The rim's dashes are 0.02 thick and centred at 0.125, so they
    // stand 0.015 above it, and the payment display starts at 0.13 for the same reason.
    Box(closed, {0, 0.06f, 0}, {size.x, 0.12f, size.y}, kClosedPlot);
    DashedRim(closed, size, 0.125f, kWhite);
    parts.closedGround = &closed;

    SceneObject& display = Child(field, "PaymentDisplay", {0, 0.13f, 0});
    Mesh(display, Primitive::Cylinder, {0, 0.005f, 0}, {1.5f, 0.01f, 1.5f},
         Shade(kClosedPlot, 0.3f));
    parts.paymentDisplay = &display;

    // Three corners get a shrub and the fourth, at +x and -z, the lock sign. On a 4 by 4 field the
    // corners lie at 1.65 from the centre.
    const glm::vec2 corner = size * 0.5f - glm::vec2(0.35f);
    // On the closed ground, so they go with it also when a field is found open at load.
    parts.decorations.push_back(&Shrub(closed, {-corner.x, 0.12f, -corner.y}, 0.42f));
    parts.decorations.push_back(&Shrub(closed, {corner.x, 0.12f, corner.y}, 0.38f));
    parts.decorations.push_back(&Shrub(closed, {-corner.x, 0.12f, corner.y}, 0.3f));
    parts.decorations.push_back(&LockSign(closed, {corner.x - 0.1f, 0.12f, -corner.y + 0.1f}));

    // The soil bed reaches 0.06 above its origin, its frame 0.1: both stay under the
    // closed ground's top (0.12) until the opening raises them.
    SceneObject& model = Child(field, "Model");
    // The bed spans -0.40 to 0.06 and is 0.16 narrower than the closed slab, which hides it. The
    // depth below ground is needed later: raised by 0.2, its underside is still at -0.20, so no
    // gap opens beneath it.
    Box(model, {0, -0.17f, 0}, {size.x - 0.16f, 0.46f, size.y - 0.16f}, Palette::kSoil);
    const float frame = 0.12f;
    const glm::vec2 inner = size - glm::vec2(0.16f);
    Box(model, {0, 0.06f, -inner.y * 0.5f + frame * 0.5f}, {inner.x, 0.08f, frame}, kWood);
    Box(model, {0, 0.06f, inner.y * 0.5f - frame * 0.5f}, {inner.x, 0.08f, frame}, kWood);
    Box(model, {-inner.x * 0.5f + frame * 0.5f, 0.06f, 0}, {frame, 0.08f, inner.y}, kWood);
    Box(model, {inner.x * 0.5f - frame * 0.5f, 0.06f, 0}, {frame, 0.08f, inner.y}, kWood);
    parts.model = &model;

    // Ridges across the bed: finished at a height of 0.65, they lie on the raised soil.
    const float length = size.x - 0.5f;
    // Splits the depth, less a margin of 0.3 at both ends, into equal strips with a ridge in the
    // middle of each. A field 4 deep with 3 ridges has strips of 1.133, putting them at z 1.133, 0
    // and -1.133. The lower bound of 1 avoids dividing by zero when there are no ridges.
    const float spacing = (size.y - 0.6f) / static_cast<float>(std::max(1, dirtCount));
    for (int i = 0; i < dirtCount; ++i) {
        const float z = size.y * 0.5f - 0.3f - spacing * (static_cast<float>(i) + 0.5f);
        SceneObject& dirt = Child(field, "Dirt" + std::to_string(i + 1), {0, 0.0f, z});
        // Turned on its side, the capsule has its 0.16 as thickness. At the finished height of
        // 0.65 its centre is at 0.34 and its underside at 0.26, exactly the top of the soil once
        // that is raised by 0.2.
        Mesh(dirt, Primitive::Capsule, {0, -0.31f, 0}, {0.16f, length * 0.5f, 0.34f},
             Shade(Palette::kSoil, -0.18f), {0, 0, 90});
        // A height scale of 0 also cancels the mesh's downward offset, so the ridge lies flat at
        // the field's origin, out of sight inside the soil until it is scaled up.
        dirt.transform().SetLocalScale({1.0f, 0.0f, 1.0f});
        parts.dirts.push_back(&dirt);
    }

    SceneObject& open = Child(field, "OpenGround");
    const glm::vec2 post = size * 0.5f - glm::vec2(0.06f);
    for (const glm::vec2 at : {glm::vec2(-post.x, -post.y), glm::vec2(post.x, -post.y),
                               glm::vec2(-post.x, post.y), glm::vec2(post.x, post.y)}) {
        Box(open, {at.x, 0.32f, at.y}, {0.16f, 0.64f, 0.16f}, Shade(kWood, -0.1f));
        Mesh(open, Primitive::Sphere, {at.x, 0.68f, at.y}, glm::vec3(0.14f), kGold);
    }
    open.SetActive(false);
    parts.openGround = &open;
    return parts;
}

// Sets the finished pose at once, with no animation. The values are absolute, so a second call
// changes nothing, and all pointers in the parts must still be valid. The lift of 0.2 for the bed
// and the height of 0.65 for the ridges belong together: changing one alone makes the ridges float
// or sink.
void ShowOpenField(const FieldParts& field) {
    field.closedGround->SetActive(false);
    field.paymentDisplay->SetActive(false);
    for (SceneObject* decoration : field.decorations) {
        decoration->SetActive(false);
    }
    field.model->transform().SetLocalPosition({0, 0.2f, 0});
    for (SceneObject* dirt : field.dirts) {
        // Each ridge keeps its own z, the only coordinate in which the ridges differ.
        dirt->transform().SetLocalPosition({0, 0.65f, dirt->transform().localPosition().z});
        dirt->transform().SetLocalScale(glm::vec3(1.0f));
    }
    field.openGround->SetActive(true);
}

// Centres the grid on the field: row 0 lies at the +z edge and the places run from -x to +x. Three
// columns spaced 0.5 apart stand at -0.5, 0 and 0.5. Zero rows or columns add nothing, and a
// repeated call adds a second set on top of the first.
void FillFieldWithNotes(const FieldParts& field, int rows, int columns, glm::vec2 spacing) {
    const glm::vec2 first{-spacing.x * static_cast<float>(columns - 1) * 0.5f,
                          spacing.y * static_cast<float>(rows - 1) * 0.5f};
    for (int row = 0; row < rows; ++row) {
        for (int place = 0; place < columns; ++place) {
            SceneObject& note =
                Child(*field.field, "Money",
                      {first.x + spacing.x * static_cast<float>(place), field.noteHeight,
                       first.y - spacing.y * static_cast<float>(row)});
            // The yaw and tilt the spawner gives every note it places.
            note.transform().SetLocalEulerAngles({0, -40, 25});
            AddFieldNote(note);
        }
    }
}

SceneObject& AddUnlockPad(SceneObject& parent, glm::vec2 size) {
    SceneObject& pad = Child(parent, "UnlockPad");
    Box(pad, {0, 0.01f, 0}, {size.x, 0.02f, size.y}, {0.36f, 0.55f, 0.9f, 1.0f});
    const float rim = 0.1f;
    // Half a rim width inwards, so the rim's outer edge is flush with the pad's. The rim ends at
    // 0.04 and the blue plate at 0.02, which makes it a raised border.
    const glm::vec2 half = size * 0.5f - glm::vec2(rim * 0.5f);
    Box(pad, {0, 0.025f, -half.y}, {size.x, 0.03f, rim}, kWhite);
    Box(pad, {0, 0.025f, half.y}, {size.x, 0.03f, rim}, kWhite);
    Box(pad, {-half.x, 0.025f, 0}, {rim, 0.03f, size.y}, kWhite);
    Box(pad, {half.x, 0.025f, 0}, {rim, 0.03f, size.y}, kWhite);
    return pad;
}

SceneObject& AddGround(SceneObject& parent, glm::vec2 size, glm::vec4 grass) {
    SceneObject& ground = Child(parent, "Ground");
    // Big soft squares in two greens show movement over the grass.
    constexpr float kTile = 3.0f;
    // The tile count is rounded and the tiles are then stretched to cover the size exactly. A
    // ground of 30 by 40 gets 10 columns of 3.0 and 13 rows of about 3.08. At least one tile is
    // kept per direction, so a tiny ground does not divide by zero.
    const int columns = std::max(1, static_cast<int>(std::round(size.x / kTile)));
    const int rows = std::max(1, static_cast<int>(std::round(size.y / kTile)));
    const glm::vec2 tile{size.x / static_cast<float>(columns), size.y / static_cast<float>(rows)};
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const glm::vec3 centre{-size.x * 0.5f + tile.x * (static_cast<float>(c) + 0.5f), 0.0f,
                                   -size.y * 0.5f + tile.y * (static_cast<float>(r) + 0.5f)};
            Mesh(ground, Primitive::Plane, centre, {tile.x, 1.0f, tile.y},
                 (r + c) % 2 == 0 ? grass : Shade(grass, 0.06f));
        }
    }
    return ground;
}

SceneObject& AddCountryside(SceneObject& parent, glm::vec2 mapSize, glm::vec4 grass) {
    SceneObject& land = Child(parent, "Countryside");
    // Five times the map's size, so the land goes on past its edges. It lies 0.05 lower because at
    // the same height it would flicker through the ground's tiles.
    Mesh(land, Primitive::Plane, {0, -0.05f, 0}, {mapSize.x * 5.0f, 1.0f, mapSize.y * 5.0f},
         Shade(grass, -0.2f));
    return land;
}

SceneObject& AddWall(SceneObject& parent, glm::vec3 size, glm::vec4 colour) {
    SceneObject& wall = Child(parent, "Wall");
    // The hedge takes 30% of the height, at most 0.4, and the box gives up the same amount, so the
    // total stays size.y. A wall 1 high has a 0.7 box and a 0.3 hedge; one 2 high has 1.6 and 0.4.
    const float hedge = std::min(0.4f, size.y * 0.3f);
    Box(wall, {0, (size.y - hedge) * 0.5f, 0}, {size.x, size.y - hedge, size.z}, colour);
    // A rounded hedge along the top, lying along the wall's longer side.
    const bool alongX = size.x >= size.z;
    const float length = alongX ? size.x : size.z;
    const float width = (alongX ? size.z : size.x) + 0.1f;
    // The capsule's long axis is y, and the turn below lays it along the wall. Turning about z
    // makes the mesh's x the vertical, turning about x makes it z, so the hedge's height changes
    // places with its width. Swapping the scales without the turns would give a hedge of the wrong
    // height and width.
    const glm::vec3 hedgeScale =
        alongX ? glm::vec3(hedge, length * 0.5f, width) : glm::vec3(width, length * 0.5f, hedge);
    Mesh(wall, Primitive::Capsule, {0, size.y - hedge * 0.5f, 0}, hedgeScale, kLeaf,
         alongX ? glm::vec3(0, 0, 90) : glm::vec3(90, 0, 0));
    return wall;
}

SceneObject& AddGreyVolume(SceneObject& parent, glm::vec3 size) {
    SceneObject& volume = Child(parent, "GreyVolume");
    // Lifted by half its height so that the origin is at the base, matching how the map gives the
    // height of a box.
    Box(volume, {0, size.y * 0.5f, 0}, size, Palette::kGreyVolume);
    return volume;
}

// ---- buildings and things ----------------------------------------------------------------

SceneObject& AddBank(SceneObject& parent) {
    SceneObject& bank = Child(parent, "Bank");
    const glm::vec4 stone{0.86f, 0.87f, 0.9f, 1.0f};
    const glm::vec4 roof{0.2f, 0.55f, 0.5f, 1.0f};
    // The bank's front faces -z. The step's top at 0.2 carries the body, the columns and the door,
    // and body and columns both end at 1.9, where the roof slab begins.
    Box(bank, {0, 0.1f, -0.2f}, {3.4f, 0.2f, 3.2f}, stone).castsBlobShadow = true;
    Box(bank, {0, 0.2f + 0.85f, 0.1f}, {2.8f, 1.7f, 2.4f}, Shade(kWhite, -0.02f));
    for (const float x : {-1.15f, -0.45f, 0.45f, 1.15f}) {
        Mesh(bank, Primitive::Cylinder, {x, 1.05f, -1.35f}, {0.22f, 1.7f, 0.22f}, kWhite);
    }
    Box(bank, {0, 2.05f, -0.15f}, {3.3f, 0.3f, 3.0f}, stone);
    // A square beam turned by 45 degrees: its upper corner forms the gable, peaking at about 3.43,
    // while its lower half sinks into the slab and the body.
    Box(bank, {0, 2.3f, 0.05f}, {1.6f, 1.6f, 2.3f}, roof, {0, 0, 45});
    Box(bank, {0, 0.85f, -1.1f}, {0.8f, 1.3f, 0.06f}, {0.45f, 0.3f, 0.2f, 1.0f});
    for (const float x : {-0.85f, 0.85f}) {
        Box(bank, {x, 1.2f, -1.12f}, {0.45f, 0.55f, 0.04f}, {0.6f, 0.82f, 0.95f, 1.0f});
    }
    Mesh(bank, Primitive::Cylinder, {0, 2.05f, -1.67f}, {0.62f, 0.06f, 0.62f}, kGold, {90, 0, 0});
    // The gold disc's front is at z -1.70, so the label hangs 0.05 before it and is not swallowed
    // by it.
    auto& sign =
        Child(bank, "Sign", {0, 2.07f, -1.75f}).AddComponent<engine::WorldLabel>("$", 0.5f);
    sign.color = kWhite;
    sign.outlineColor = Shade(kGold, -0.45f);
    return bank;
}

SceneObject& AddPetrolCan(SceneObject& parent) {
    SceneObject& can = Child(parent, "PetrolCan");
    SceneObject& body = Child(can, "Motion", {0, 0.12f, 0});
    Box(body, {0, 0.32f, 0}, {0.52f, 0.64f, 0.28f}, kPetrolRed).castsBlobShadow = true;
    // Only 0.01 deeper than the can, so the darker panel shows on the front and the back alike.
    // The gold discs are also doubled, because the can turns and both sides come into view.
    Box(body, {0, 0.32f, 0}, {0.4f, 0.5f, 0.29f}, Shade(kPetrolRed, -0.15f));
    Box(body, {-0.06f, 0.69f, 0}, {0.28f, 0.08f, 0.1f}, Shade(kPetrolRed, -0.3f));
    Mesh(body, Primitive::Cylinder, {0.19f, 0.72f, 0}, {0.11f, 0.2f, 0.11f}, kGold, {0, 0, -30});
    for (const float z : {-0.15f, 0.15f}) {
        Mesh(body, Primitive::Cylinder, {0, 0.32f, z}, {0.2f, 0.02f, 0.2f}, kGold, {90, 0, 0});
    }
    auto& motion = body.AddComponent<ModelMotion>();
    motion.spinDegreesPerSecond = 90.0f;
    motion.bobHeight = 0.12f;
    motion.bobsPerSecond = 0.6f;
    return can;
}

SceneObject& AddUpgradePad(SceneObject& parent, glm::vec4 color) {
    SceneObject& pad = Child(parent, "UpgradePad");
    Mesh(pad, Primitive::Cylinder, {0, 0.04f, 0}, {1.8f, 0.08f, 1.8f}, kWhite);
    // Ends 0.01 above the white disc and is 0.3 narrower, which leaves a white ring 0.15 wide
    // around the colour.
    Mesh(pad, Primitive::Cylinder, {0, 0.05f, 0}, {1.5f, 0.08f, 1.5f}, color);
    SceneObject& arrow = Child(pad, "Arrow", {0, 0.12f, 0});
    const glm::vec4 light = Shade(color, 0.7f);
    // Pointing away from the camera, up the screen.
    Box(arrow, {0, 0.02f, -0.08f}, {0.18f, 0.04f, 0.6f}, light);
    Box(arrow, {-0.12f, 0.02f, 0.16f}, {0.15f, 0.04f, 0.42f}, light, {0, 45, 0});
    Box(arrow, {0.12f, 0.02f, 0.16f}, {0.15f, 0.04f, 0.42f}, light, {0, -45, 0});
    // The motion sits on the arrow's own object, so the discs stay on the ground while the arrow
    // bobs.
    auto& motion = arrow.AddComponent<ModelMotion>();
    motion.bobHeight = 0.1f;
    motion.bobsPerSecond = 0.8f;
    return pad;
}

SceneObject& AddPlane(SceneObject& parent) {
    SceneObject& plane = Child(parent, "Plane");
    const glm::vec4 body{0.97f, 0.97f, 0.97f, 1.0f};
    const glm::vec4 trim{0.92f, 0.25f, 0.22f, 1.0f};
    const float y = 0.95f;
    // Laid along z with the nose towards +z. The wheels further down are 0.4 across and centred at
    // 0.2, so they touch the ground at the plane's origin; `y` sets the height of the body and
    // what is fixed to it, but not of the legs and wheels.
    Mesh(plane, Primitive::Capsule, {0, y, 0}, {0.9f, 2.1f, 0.9f}, body, {90, 0, 0})
        .castsBlobShadow = true;
    Mesh(plane, Primitive::Capsule, {0, y, -0.2f}, {0.93f, 0.35f, 0.93f}, trim, {90, 0, 0});
    Mesh(plane, Primitive::Sphere, {0, y + 0.42f, 0.55f}, {0.55f, 0.4f, 0.9f},
         {0.55f, 0.8f, 0.97f, 1.0f});
    Box(plane, {0, y - 0.1f, 0.35f}, {4.6f, 0.12f, 0.95f}, trim);
    // Slightly thicker and deeper than the wing, so the white middle covers the red instead of
    // sharing its faces.
    Box(plane, {0, y - 0.1f, 0.35f}, {1.2f, 0.13f, 0.96f}, body);
    Box(plane, {0, y + 0.45f, -1.85f}, {0.1f, 0.8f, 0.6f}, trim);
    Box(plane, {0, y + 0.1f, -1.9f}, {1.7f, 0.08f, 0.5f}, trim);
    for (const float x : {-0.55f, 0.55f}) {
        Box(plane, {x, 0.45f, 0.6f}, {0.06f, 0.5f, 0.06f}, Shade(body, -0.5f));
        Mesh(plane, Primitive::Cylinder, {x, 0.2f, 0.6f}, {0.4f, 0.12f, 0.4f},
             {0.2f, 0.2f, 0.22f, 1.0f}, {0, 0, 90});
    }
    Mesh(plane, Primitive::Cylinder, {0, 0.12f, -1.7f}, {0.22f, 0.08f, 0.22f},
         {0.2f, 0.2f, 0.22f, 1.0f}, {0, 0, 90});
    // The object's origin is at the hub, so the spin about z turns the blade around its middle,
    // two turns a second.
    SceneObject& propeller = Child(plane, "Propeller", {0, y, 2.2f});
    Mesh(propeller, Primitive::Sphere, {0, 0, 0}, glm::vec3(0.3f), kGold);
    Box(propeller, {0, 0, 0.05f}, {0.14f, 1.5f, 0.05f}, Shade(kGold, -0.25f));
    auto& spin = propeller.AddComponent<ModelMotion>();
    spin.spinAxis = {0, 0, 1};
    spin.spinDegreesPerSecond = 720.0f;
    return plane;
}

SceneObject& AddGiftBox(SceneObject& parent) {
    SceneObject& gift = Child(parent, "GiftBox");
    // The animator has to sit on the box or above it, since the motion on the inner part searches
    // upwards for it. The parameter's name and the hash given to the motion must stay the same
    // word; otherwise the box never starts to move.
    auto& animator = gift.AddComponent<engine::Animator>();
    animator.AddParameter("Idle", engine::AnimatorParameterType::Trigger);
    SceneObject& box = Child(gift, "Motion");
    const glm::vec4 paper{0.93f, 0.36f, 0.62f, 1.0f};
    Box(box, {0, 0.3f, 0}, {0.62f, 0.6f, 0.62f}, paper).castsBlobShadow = true;
    Box(box, {0, 0.64f, 0}, {0.7f, 0.14f, 0.7f}, Shade(paper, 0.12f));
    // The two ribbons are 0.72 long against the lid's 0.7 and reach 0.73 against its top at 0.71,
    // so they stay visible over both the box and the lid.
    Box(box, {0, 0.36f, 0}, {0.14f, 0.74f, 0.72f}, kGold);
    Box(box, {0, 0.36f, 0}, {0.72f, 0.74f, 0.14f}, kGold);
    Mesh(box, Primitive::Sphere, {-0.12f, 0.8f, 0}, {0.24f, 0.16f, 0.12f}, kGold, {0, 0, 30});
    Mesh(box, Primitive::Sphere, {0.12f, 0.8f, 0}, {0.24f, 0.16f, 0.12f}, kGold, {0, 0, -30});
    Mesh(box, Primitive::Sphere, {0, 0.75f, 0}, glm::vec3(0.1f), Shade(kGold, -0.2f));
    auto& motion = box.AddComponent<ModelMotion>();
    // The inner part's origin is at the bottom of the box, so the box stretches between 0.94 and
    // 1.06 of its height while its base stays on the ground.
    motion.bounce = 0.06f;
    motion.bouncesPerSecond = 1.2f;
    motion.spinDegreesPerSecond = 25.0f;
    motion.startTrigger = engine::Animator::StringToHash("Idle");
    return gift;
}

}  // namespace Main::Scripts::Models
