// The game's models as the player's camera sees them: every model draws, fields show their
// soil only once open, and growing notes and a carried stack fill the picture with green.
#include <functional>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "game/scenes/level/Models.h"
#include "render/RenderFixture.h"

namespace {

namespace Models = Main::Scripts::Models;
using engine::SceneObject;

// Starts each test with the pale ground alone. No camera is made here, so a test calls LookAt
// before it takes its first picture.
class ModelsTest : public test::RenderFixture {
protected:
    void SetUp() override {
        // The base creates the world that AddGround needs, so it has to run first.
        RenderFixture::SetUp();
        AddGround();
    }
    // A camera that looks at `target` the way the game's does: from behind and above.
    void LookAt(glm::vec3 target, float distance) {
        auto& eye = world->CreateObject("Main Camera");
        eye.SetTag(engine::Camera::kMainCameraTag);
        eye.AddComponent<engine::Camera>().fieldOfView = 50.0f;
        // The offset is almost exactly one unit long, so `distance` is close to the true distance.
        // For a target at (0, 0.6, 0) and a distance of 9 the eye stands at (0, 7.53, -5.76).
        eye.transform().SetPosition(target + glm::vec3(0, 0.77f, -0.64f) * distance);
        eye.transform().LookAt(target);
    }
};

TEST_F(ModelsTest, EachModelIsOneNamedChildThatDraws) {
    LookAt({0, 0.6f, 0}, 9.0f);
    // The ground without a model, which every case below is compared with.
    const engine::PixelImage empty = Frame();
    // `add` builds a model under the given parent and returns the model's own object; `name` is
    // the name that object must carry.
    struct Case {
        const char* name;
        std::function<SceneObject&(SceneObject&)> add;
    };
    // The lambdas spell out their return type because a deduced one would drop the reference.
    // Where a builder returns a struct of parts, the lambda picks the member that is the model's
    // root.
    const std::vector<Case> cases = {
        {"FieldNote", [](SceneObject& p) -> SceneObject& { return Models::AddFieldNote(p); }},
        {"StackNote", [](SceneObject& p) -> SceneObject& { return Models::AddStackNote(p); }},
        {"Model", [](SceneObject& p) -> SceneObject& { return *Models::AddCharacter(p).model; }},
        {"Parachute", [](SceneObject& p) -> SceneObject& { return Models::AddParachute(p); }},
        {"Field",
         [](SceneObject& p) -> SceneObject& {
             return *Models::AddField(p, {3.6f, 4.2f}).field;
         }},
        {"UnlockPad", [](SceneObject& p) -> SceneObject& { return Models::AddUnlockPad(p); }},
        {"Ground",
         [](SceneObject& p) -> SceneObject& {
             return Models::AddGround(p, {4, 4});
         }},
        {"Countryside",
         [](SceneObject& p) -> SceneObject& {
             return Models::AddCountryside(p, {4, 4});
         }},
        {"Wall",
         [](SceneObject& p) -> SceneObject& {
             return Models::AddWall(p, {3, 1.5f, 0.6f});
         }},
        {"GreyVolume",
         [](SceneObject& p) -> SceneObject& {
             return Models::AddGreyVolume(p, {3, 2, 3});
         }},
        {"Bank", [](SceneObject& p) -> SceneObject& { return Models::AddBank(p); }},
        {"PetrolCan", [](SceneObject& p) -> SceneObject& { return Models::AddPetrolCan(p); }},
        {"UpgradePad", [](SceneObject& p) -> SceneObject& { return Models::AddUpgradePad(p); }},
        {"Plane", [](SceneObject& p) -> SceneObject& { return Models::AddPlane(p); }},
        {"GiftBox", [](SceneObject& p) -> SceneObject& { return Models::AddGiftBox(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& root = world->CreateObject("root");
        SceneObject& model = c.add(root);
        EXPECT_EQ(model.name(), c.name);
        EXPECT_EQ(model.transform().parent(), &root.transform());
        EXPECT_FALSE(model.GetComponentsInChildren<engine::MeshRenderer>().empty());
        const engine::PixelImage drawn = Frame();
        // Counts pixels, four bytes each, whose red, green or blue differs from the empty picture;
        // alpha is ignored. More than 40 of the frame's 180 * 390 = 70200 pixels must change, a
        // low bar that small models can clear too.
        int changed = 0;
        for (size_t i = 0; i < drawn.rgba.size(); i += 4) {
            changed += drawn.rgba[i] != empty.rgba[i] || drawn.rgba[i + 1] != empty.rgba[i + 1] ||
                               drawn.rgba[i + 2] != empty.rgba[i + 2]
                           ? 1
                           : 0;
        }
        EXPECT_GT(changed, 40);
        // The model must be gone before the next case, or its pixels would count as the next
        // model's.
        world->Destroy(root);
        RunFrames();
    }
}

TEST_F(ModelsTest, AClosedFieldShowsNoSoilUntilItOpens) {
    LookAt({0, 0.3f, 0}, 7.0f);
    SceneObject& root = world->CreateObject("field");
    const Models::FieldParts field = Models::AddField(root, {3.6f, 4.2f});
    // The mounds wait flat inside the closed ground: nothing brown shows.
    EXPECT_LT(Fraction(Frame(), Soil), 0.002f);
    // The same field is pictured before and after, so the added brown comes from opening it. The
    // share has to go from under 0.2% of the frame to over 8%.
    Models::ShowOpenField(field);
    EXPECT_GT(Fraction(Frame(), Soil), 0.08f);
}

TEST_F(ModelsTest, NotesGrowingOnAnOpenFieldRaiseTheShareOfNoteGreen) {
    LookAt({0, 0.5f, 0}, 7.0f);
    std::vector<float> shares;
    // Each pass builds a fresh field on the same spot and destroys it after its picture, so no
    // picture holds the notes of two fields. The shares keep the order of the row counts.
    for (const int rows : {0, 4, 8}) {
        SceneObject& root = world->CreateObject("field");
        const Models::FieldParts field = Models::AddField(root, {3.6f, 4.2f});
        Models::ShowOpenField(field);
        Models::FillFieldWithNotes(field, rows, 8);
        shares.push_back(Fraction(Frame(), NoteGreen));
        world->Destroy(root);
    }
    // Without notes the open field itself must hardly pass as note green; each further four rows
    // must then add over 2% of the frame, about 1400 pixels.
    EXPECT_LT(shares[0], 0.001f);
    EXPECT_GT(shares[1], shares[0] + 0.02f);
    EXPECT_GT(shares[2], shares[1] + 0.02f);
}

TEST_F(ModelsTest, TheCarriedStackReadsAsAGreenColumnOverTheCharacter) {
    LookAt({0, 1.0f, 0}, 8.0f);
    const engine::PixelImage empty = Frame();
    SceneObject& player = world->CreateObject("player");
    const Models::CharacterParts parts = Models::AddCharacter(player);
    // Adds notes to those already on the character, 0.2 apart, so the tenth sits 1.8 above the
    // stack point, and returns the next frame. Nothing is taken off again, so the picture without
    // notes has to be taken first.
    const auto stacked = [&](int notes) {
        for (int n = 0; n < notes; ++n) {
            SceneObject& note = world->CreateObject("note", &parts.stackPoint->transform());
            note.transform().SetLocalPosition({0, 0.2f * static_cast<float>(n), 0});
            Models::AddStackNote(note);
        }
        return Frame();
    };
    const engine::PixelImage alone = stacked(0);
    const engine::PixelImage ten = stacked(10);
    EXPECT_LT(Fraction(alone, NoteGreen), 0.001f);
    EXPECT_GT(Fraction(ten, NoteGreen), 0.01f);
    // Seen from behind, the column rises well above the character's head.
    const auto topRow = [](const std::function<bool(int, int)>& hit) {
        for (int y = 0; y < kSize.y; ++y) {
            for (int x = 0; x < kSize.x; ++x) {
                if (hit(x, y)) {
                    return y;
                }
            }
        }
        return kSize.y;
    };
    // The head is found by what differs from the empty scene, whatever its colours, and the column
    // by its green.
    const int head = topRow([&](int x, int y) { return alone.At(x, y) != empty.At(x, y); });
    const int column = topRow([&](int x, int y) { return NoteGreen(glm::ivec4(ten.At(x, y))); });
    // Smaller rows are higher: with the head at row 150 the column must start at row 139 or above.
    EXPECT_LT(column + 10, head);
}

}  // namespace
