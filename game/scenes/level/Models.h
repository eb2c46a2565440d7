#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {
class Animator;
class MeshRenderer;
class SceneObject;
}  // namespace engine

// The look of the game's objects, built from primitive meshes in flat, bright colours.
// Every function adds one child object (named as said) under `parent`, fills it with mesh
// renderers and returns it, or a record of the parts that game code moves, shows or hides.
// The parent keeps its own transform; sizes are in world units and each model stands on
// its parent's origin (y = 0 is the ground under it) unless said otherwise. Models carry
// no colliders and no game behaviour: prefabs add those.
namespace Main::Scripts::Models {

// Colours that game code and tests share with the models.
namespace Palette {
inline constexpr glm::vec4 kNoteGreen{0.22f, 0.68f, 0.32f, 1.0f};
inline constexpr glm::vec4 kNotePaleGreen{0.62f, 0.88f, 0.58f, 1.0f};
inline constexpr glm::vec4 kGrass{0.58f, 0.83f, 0.36f, 1.0f};
inline constexpr glm::vec4 kSoil{0.55f, 0.38f, 0.24f, 1.0f};
inline constexpr glm::vec4 kWall{0.93f, 0.86f, 0.72f, 1.0f};
inline constexpr glm::vec4 kGreyVolume{0.55f, 0.57f, 0.62f, 0.62f};
inline constexpr glm::vec4 kPlayerShirt{0.16f, 0.52f, 0.96f, 1.0f};
inline constexpr glm::vec4 kHelperShirt{1.0f, 0.62f, 0.16f, 1.0f};
inline constexpr glm::vec4 kSleepingHelperShirt{0.62f, 0.64f, 0.68f, 1.0f};
inline constexpr glm::vec4 kSuperHelperShirt{1.0f, 0.86f, 0.18f, 1.0f};
}  // namespace Palette

// ---- money -----------------------------------------------------------------------------

// "FieldNote": a banknote lying on a field, about 0.28 x 0.15, casting a blob shadow.
engine::SceneObject& AddFieldNote(engine::SceneObject& parent);
// "StackNote": a flat bundle of bills that fills one place of a carried stack (0.28 wide
// along x, 0.18 thick along y, 0.18 deep along z), so stacked notes read as one column.
engine::SceneObject& AddStackNote(engine::SceneObject& parent);

// ---- characters ------------------------------------------------------------------------

struct CharacterLook {
    glm::vec4 shirt = Palette::kPlayerShirt;
    glm::vec4 trousers{0.22f, 0.25f, 0.38f, 1.0f};
    glm::vec4 skin{1.0f, 0.8f, 0.64f, 1.0f};
    glm::vec4 hair{0.33f, 0.2f, 0.12f, 1.0f};
    glm::vec4 shoes{0.95f, 0.95f, 0.95f, 1.0f};
    bool cap = false;  // helpers wear a cap

    [[nodiscard]] static CharacterLook Player() { return {}; }
    [[nodiscard]] static CharacterLook Helper();
};

struct CharacterParts {
    // "Model": turns to face the walking direction; holds the stack point and the figure,
    // and the animator whose parameters drive the pose ("Speed" float, "MagnetExist" bool;
    // the triggers "idle", "hoverboard", "roller", "bicycle", "Parachute", "Fall", "Run",
    // "Jump", "Drive"), the character's first animator among its children.
    engine::SceneObject* model = nullptr;
    // "Figure", under the model: the body, 1.7 tall, that vehicles lift and tilt.
    engine::SceneObject* figure = nullptr;
    engine::Animator* animator = nullptr;
    // "StackPoint", under the model (so a carried stack turns with the character, and
    // riding, which lifts the figure, does not lift it): on the lower back, where a carried
    // stack starts. Blocks of the stack grow backward (-z), layers up and the notes of a
    // layer to the right (+x); it is centred for one note per layer, so for n side by side
    // move it left by (n - 1) x 0.15.
    engine::SceneObject* stackPoint = nullptr;
    // Vehicles and the magnet, under the figure, hidden until the game shows them.
    engine::SceneObject* bicycle = nullptr;
    std::vector<engine::SceneObject*> rollers;  // one under each foot
    engine::SceneObject* hoverboard = nullptr;
    engine::SceneObject* magnet = nullptr;  // held up in the right hand
    // "Head": moves with the walk; a hat or a skin's cap sits on it (its top is 0.22 above
    // its origin).
    engine::SceneObject* head = nullptr;
    // The renderers in the shirt colour, for skins and a helper waking up.
    std::vector<engine::MeshRenderer*> shirt;
};

// A character standing on the parent's origin and facing its forward (+z).
CharacterParts AddCharacter(engine::SceneObject& parent,
                            const CharacterLook& look = CharacterLook::Player());
// "Parachute": a striped canopy with its lines, above a character's head; the cutscene
// grows it from scale 0 to 1.
engine::SceneObject& AddParachute(engine::SceneObject& parent);

// ---- fields and areas ------------------------------------------------------------------

struct FieldParts {
    // "Field": the child that holds every part below.
    engine::SceneObject* field = nullptr;
    // "ClosedGround": the closed field's surface, a pale plot with a dashed rim.
    engine::SceneObject* closedGround = nullptr;
    // Decorations shown while closed (a padlock sign, shrubs), shrunk away on opening.
    // They stand on the closed ground, so they go with it when it is hidden.
    std::vector<engine::SceneObject*> decorations;
    // "PaymentDisplay": the spot over the closed plot where the price display stands.
    engine::SceneObject* paymentDisplay = nullptr;
    // "Model": the tilled soil bed in its wooden frame. At its origin's height it lies
    // sunk inside the closed ground (its top 0.1 above its origin); the opening raises it
    // to a local height of 0.2, where its soil is at 0.26 and its frame's top at 0.3.
    engine::SceneObject* model = nullptr;
    // "Dirt1".."DirtN": mounds in opening order, across the bed. Each starts flat (vertical
    // scale 0) at the field's origin, out of sight inside the closed ground, and is
    // finished at a world height of 0.65 with a vertical scale of 1, lying on the raised
    // soil.
    std::vector<engine::SceneObject*> dirts;
    // "OpenGround": the field content switched on once open (corner posts of the plot).
    engine::SceneObject* openGround = nullptr;
    // Local height at which notes lie on the open bed.
    float noteHeight = 0.32f;
};

// A field of size (x, z) centred on the parent's origin with `dirtCount` mounds.
FieldParts AddField(engine::SceneObject& parent, glm::vec2 size, int dirtCount = 5);
// For pictures and benchmarks that run without the game's field controller and spawner:
// the parts as an opening leaves them, shown at once, and the bed full of field notes in
// rows x columns, `spacing` apart (the spawner's default), centred on the field.
void ShowOpenField(const FieldParts& field);
void FillFieldWithNotes(const FieldParts& field, int rows, int columns,
                        glm::vec2 spacing = {0.3f, 0.4f});
// "UnlockPad": the square on the ground where the player stands to pay.
engine::SceneObject& AddUnlockPad(engine::SceneObject& parent, glm::vec2 size = {1.6f, 1.6f});
// "Ground": grass of the given size (x, z) centred on the parent's origin, top at y = 0.
// Grounds side by side (a map and its expansions) do not overlap.
engine::SceneObject& AddGround(engine::SceneObject& parent, glm::vec2 size,
                               glm::vec4 grass = Palette::kGrass);
// "Countryside": the land around a map of the given size, a little lower and darker than
// its grass, so the camera never looks past the map's edge into the sky. Once per map.
engine::SceneObject& AddCountryside(engine::SceneObject& parent, glm::vec2 mapSize,
                                    glm::vec4 grass = Palette::kGrass);
// "Wall": a low hedge-topped wall of the given size, standing on the parent's origin.
engine::SceneObject& AddWall(engine::SceneObject& parent, glm::vec3 size,
                             glm::vec4 colour = Palette::kWall);
// "GreyVolume": the see-through grey block over a locked area, standing on the origin.
engine::SceneObject& AddGreyVolume(engine::SceneObject& parent, glm::vec3 size);

// ---- buildings and things ----------------------------------------------------------------

// "Bank": a small bank building, about 3.2 wide and 3 deep, its door facing -z.
engine::SceneObject& AddBank(engine::SceneObject& parent);
// "PetrolCan": a red jerry can, about 0.8 tall, turning slowly and bobbing.
engine::SceneObject& AddPetrolCan(engine::SceneObject& parent);
// "UpgradePad": a round station pad, 1.8 across, with an arrow in the given colour.
engine::SceneObject& AddUpgradePad(engine::SceneObject& parent,
                                   glm::vec4 color = {0.3f, 0.62f, 1.0f, 1.0f});
// "Plane": a small propeller plane, about 4.5 long with its nose towards +z, wheels on
// the ground. Its renderers may be recoloured as a whole.
engine::SceneObject& AddPlane(engine::SceneObject& parent);
// "GiftBox": a wrapped box with a bow, about 0.8 across. It has an animator with the
// trigger "Idle", which starts its gentle bounce.
engine::SceneObject& AddGiftBox(engine::SceneObject& parent);

}  // namespace Main::Scripts::Models
