/*
 * Builds a scene that lays out the game's models on one lawn, each posed in a given state.
 * Characters fill the rows from z -5 to 2, and fields, buildings and props follow up to z 20. The
 * camera looks along positive z from behind the first row, so higher z values stand farther away.
 * Registration only stores a callback, and the objects are made when that callback runs.
 */
#include "ModelGallery.h"

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/graphics/BlendShapeRenderer.h"
#include "engine/graphics/Particles.h"
#include "game/scenes/level/Models.h"

namespace cashcrop {
namespace {

namespace Models = Main::Scripts::Models;
using engine::SceneObject;

// Makes a named, empty object at a world position, turned by yaw degrees about the vertical axis.
// The callers hang a model on the object it returns.
SceneObject& Spot(engine::World& world, const char* name, glm::vec3 position, float yaw = 0.0f) {
    SceneObject& spot = world.CreateObject(name);
    spot.transform().SetPosition(position);
    spot.transform().SetEulerAngles({0.0f, yaw, 0.0f});
    return spot;
}

void Characters(engine::World& world) {
    Models::AddCharacter(Spot(world, "Walking", {-2.2f, 0, -5}, 20))
        .animator->SetFloat("Speed", 1.0f);
    Models::AddCharacter(Spot(world, "Helper", {0, 0, -5}), Models::CharacterLook::Helper());
    // Starts from the helper's look and changes only the shirt, so the two figures in this row
    // differ in nothing else.
    Models::CharacterLook sleeping = Models::CharacterLook::Helper();
    sleeping.shirt = Models::Palette::kSleepingHelperShirt;
    Models::AddCharacter(Spot(world, "SleepingHelper", {2.2f, 0, -5}), sleeping);

    SceneObject& carrier = Spot(world, "Carrier", {-2.2f, 0, -1.5f}, 70);
    const Models::CharacterParts carrierParts = Models::AddCharacter(carrier);
    // The notes are children of the stack point, so their offsets are relative to it and they
    // follow the carrier's turn of 70 degrees. At 0.2 apart, the twelfth note sits 11 * 0.2 = 2.2
    // above the first. Even ones are turned half round, so neighbours face opposite ways.
    for (int n = 0; n < 12; ++n) {
        SceneObject& note = world.CreateObject("Note", &carrierParts.stackPoint->transform());
        note.transform().SetLocalPosition({0, static_cast<float>(n) * 0.2f, 0});
        note.transform().SetLocalEulerAngles({0, n % 2 == 0 ? 180.0f : 0.0f, 0});
        Models::AddStackNote(note);
    }

    const Models::CharacterParts magnet =
        Models::AddCharacter(Spot(world, "Magnet", {0, 0, -1.5f}));
    // Activating the part and telling the animator are separate steps, and the poses below follow
    // the same pattern: switch on the equipment, then set the animation parameter.
    magnet.magnet->SetActive(true);
    magnet.animator->SetBool("MagnetExist", true);

    const Models::CharacterParts hover =
        Models::AddCharacter(Spot(world, "Hover", {2.2f, 0, -1.5f}));
    hover.hoverboard->SetActive(true);
    // Lifts and tilts the figure inside its character, while the character's own object stays at
    // height 0.
    hover.figure->transform().SetLocalPosition({0, 0.2f, 0});
    hover.figure->transform().SetLocalEulerAngles({10, 0, 0});
    hover.animator->SetTrigger("hoverboard");

    const Models::CharacterParts rider =
        Models::AddCharacter(Spot(world, "Rider", {-2.2f, 0, 2}, 60));
    rider.bicycle->SetActive(true);
    rider.figure->transform().SetLocalPosition({0, 0.7f, 0});
    rider.animator->SetTrigger("bicycle");
    rider.animator->SetFloat("Speed", 1.0f);

    const Models::CharacterParts skater =
        Models::AddCharacter(Spot(world, "Skater", {0, 0, 2}, -30));
    // The rollers are several objects, unlike the single hoverboard or bicycle, so each needs
    // switching on.
    for (SceneObject* roller : skater.rollers) {
        roller->SetActive(true);
    }
    skater.animator->SetTrigger("roller");
    skater.animator->SetFloat("Speed", 1.0f);

    // Here the whole object is raised by 0.6, so the parachute added to it below rises along with
    // the character.
    SceneObject& diver = Spot(world, "Diver", {2.4f, 0.6f, 1.6f});
    Models::AddCharacter(diver).animator->SetTrigger("Parachute");
    Models::AddParachute(diver).transform().SetLocalScale(glm::vec3(0.8f));
}

// Uses the same 3.6 by 4.2 size as ClosedField, which stands in the same row at x -2, so the
// closed and open states can be compared side by side.
void OpenField(engine::World& world, glm::vec3 at) {
    const Models::FieldParts field = Models::AddField(Spot(world, "OpenField", at), {3.6f, 4.2f});
    Models::ShowOpenField(field);
    Models::FillFieldWithNotes(field, 8, 8);
}

void Places(engine::World& world) {
    Models::AddField(Spot(world, "ClosedField", {-2, 0, 6.5f}), {3.6f, 4.2f});
    OpenField(world, {2, 0, 6.5f});
    Models::AddUnlockPad(Spot(world, "UnlockPad", {-2, 0, 3.6f}));

    Models::AddBank(Spot(world, "Bank", {-1.8f, 0, 11.5f}));
    // At 12 particles a second living 1.4 seconds each, about 17 are in the air at a time.
    auto& dollars = Spot(world, "Dollars", {-1.8f, 3.5f, 10.5f}).AddComponent<engine::Particles>();
    dollars.glyph = '$';
    dollars.looping = true;
    dollars.ratePerSecond = 12.0f;
    dollars.size = 0.45f;
    dollars.lifetime = 1.4f;
    dollars.color = Models::Palette::kNoteGreen;
    Models::AddPetrolCan(Spot(world, "PetrolCan", {1.2f, 0, 11}));
    Models::AddGiftBox(Spot(world, "GiftBox", {2.6f, 0, 11.5f}))
        .GetComponent<engine::Animator>()
        ->SetTrigger("Idle");

    Models::AddUpgradePad(Spot(world, "UpgradePad", {-2.4f, 0, 15}));
    Models::AddUpgradePad(Spot(world, "SpeedPad", {0, 0, 15}), {1.0f, 0.55f, 0.2f, 1.0f});
    Models::AddWall(Spot(world, "Wall", {2.6f, 0, 15}), {2.4f, 1.5f, 0.6f});

    Models::AddPlane(Spot(world, "Plane", {-1.4f, 0, 20}, 30));
    Models::AddGreyVolume(Spot(world, "GreyVolume", {2.6f, 0, 20}), {2.6f, 2.0f, 3.0f});
}

// The same box with its "Squash" shape blended in not at all and fully.
void BlendShapes(engine::World& world) {
    const glm::vec4 lilac{0.62f, 0.42f, 0.9f, 1.0f};
    // Both weights are exact literals, so comparing with 0.0f is reliable: 0 gives "BlendBox" at x
    // 0.2, and 1 gives "BlendBoxSquashed" at x 2.2.
    for (const float weight : {0.0f, 1.0f}) {
        SceneObject& spot = Spot(world, weight == 0.0f ? "BlendBox" : "BlendBoxSquashed",
                                 {weight == 0.0f ? 0.2f : 2.2f, 0.5f, 9.4f});
        auto& box = spot.AddComponent<engine::BlendShapeRenderer>();
        box.SetMesh(engine::BlendShapeMesh::SquashBox());
        box.color = lilac;
        // The shape is looked up by name, so the mesh must be set first.
        box.SetBlendShapeWeight(box.GetBlendShapeIndex("Squash"), weight);
    }
}

void BuildGallery(engine::World& world) {
    SceneObject& lawn = world.CreateObject("Lawn");
    Models::AddGround(lawn, {16, 44});
    Models::AddCountryside(lawn, {16, 44});
    Characters(world);
    Places(world);
    BlendShapes(world);
    SceneObject& eye = world.CreateObject("Main Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.AddComponent<engine::Camera>().fieldOfView = 50.0f;
    eye.transform().SetPosition({0, 17, -15});
    // From height 17 and z -15 to the ground at z 6, the view drops 17 over 21 units, about 39
    // degrees downwards.
    eye.transform().LookAt(glm::vec3(0, 0, 6));
}

}  // namespace

void RegisterModelGallery(engine::World& world) {
    // The callback holds the world by reference and builds into it, leaving its scene argument
    // unused.
    world.scenes().Register("ModelGallery", [&world](engine::Scene&) { BuildGallery(world); });
}

}  // namespace cashcrop
