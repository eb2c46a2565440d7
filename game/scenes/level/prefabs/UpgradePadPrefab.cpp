/*
 * Sets up the upgrade side of a level: an object holding the price table, the HUD panel and
 * countdown badges, then the pads in the world. Each pad is a root object carrying its model,
 * trigger area, ring and a station component picked by its kind. The station is handed the ring as
 * its fill, so the ring has to exist before the station is wired.
 */
#include "game/scenes/level/prefabs/UpgradePadPrefab.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/physics/BoxCollider.h"
#include "game/rewards/PowerUpTimerBadges.h"
#include "game/scenes/level/Models.h"
#include "game/scenes/level/prefabs/PrefabParts.h"
#include "game/upgrades/HoverRewardUpgradeWorldController.h"
#include "game/upgrades/MagnetUpgradeWorldController.h"
#include "game/upgrades/MoneyManager.h"
#include "game/upgrades/PadRing.h"
#include "game/upgrades/PlayerUpgradeWorldController.h"
#include "game/upgrades/UpgradePanelPrefab.h"

namespace Main::Scripts::LevelPrefabs {
namespace {

namespace WorldUI = UI::UpgradeUI::Scripts::WorldUI;
using Kind = LevelData::UpgradePad::Kind;

constexpr float kPadSide = 1.8f;
// Smaller than the pad's side of 1.8, so the unscaled disc stays inside the trigger area.
constexpr float kRingDiameter = 1.5f;
constexpr float kTriggerHeight = 1.0f;
// In front of the pad, as seen from the camera, so the player never hides it.
constexpr glm::vec3 kLabelBeforePad{0.0f, 0.3f, -1.35f};
constexpr glm::vec4 kRingGold{1.0f, 0.86f, 0.25f, 1.0f};

// The text pointers are not owned; they refer to string literals, which live as long as the
// program.
struct PadLook {
    const char* name;
    const char* label;
    glm::vec4 color;
};

// Player leaves the switch and shares the final return, which also covers a value outside the
// enum. A new kind needs a case both here and in AddStation, or it would look and act like the
// player pad.
PadLook LookOf(Kind kind) {
    switch (kind) {
        case Kind::Hoverboard:
            return {"HoverPad", "HOVERBOARD", {0.2f, 0.75f, 0.9f, 1.0f}};
        case Kind::Magnet:
            return {"MagnetPad", "MAGNET", {0.9f, 0.3f, 0.36f, 1.0f}};
        case Kind::Player:
            break;
    }
    return {"UpgradePad", "UPGRADES", {0.24f, 0.72f, 0.33f, 1.0f}};
}

// Returns the common base type, so BuildPad can set the fill without knowing which station was
// added.
WorldUI::UpgradeWorldController& AddStation(engine::SceneObject& pad, Kind kind) {
    switch (kind) {
        case Kind::Hoverboard:
            return pad.AddComponent<WorldUI::HoverRewardUpgradeWorldController>();
        case Kind::Magnet:
            return pad.AddComponent<WorldUI::MagnetUpgradeWorldController>();
        case Kind::Player:
            break;
    }
    return pad.AddComponent<WorldUI::PlayerUpgradeWorldController>();
}

void BuildPad(engine::World& world, const LevelData::UpgradePad& data) {
    const PadLook look = LookOf(data.kind);
    engine::SceneObject& pad = world.CreateObject(look.name);
    // The pad has no parent, so the level data's position is used as it is, and the children below
    // are placed relative to it.
    pad.transform().SetPosition(data.position);
    Models::AddUpgradePad(pad, look.color);
    // A flat disc over the pad, grown by the fill.
    engine::SceneObject& disc = Child(pad, "Ring", {0.0f, 0.1f, 0.0f});
    auto& discMesh =
        disc.AddComponent<engine::MeshRenderer>(engine::Primitive::Cylinder, kRingGold);
    // Scaled to 0.02 in height, the cylinder becomes a thin disc.
    discMesh.meshScale = {kRingDiameter, 0.02f, kRingDiameter};
    auto& ring = pad.AddComponent<WorldUI::PadRing>();
    // The ring component sits on the pad but drives the transform of the disc child, so a change
    // of scale leaves the pad's model and trigger area alone.
    ring.disc = disc.transform();

    auto& label =
        Child(pad, "Label", kLabelBeforePad).AddComponent<engine::WorldLabel>(look.label, 0.4f);
    label.outlineColor = {0.0f, 0.0f, 0.0f, 0.6f};

    auto& area = pad.AddComponent<engine::BoxCollider>();
    area.SetIsTrigger(true);
    // Lifted by half its height, the area stands on the pad's origin and reaches 1.0 up.
    area.SetCenter({0.0f, kTriggerHeight * 0.5f, 0.0f});
    area.SetSize({kPadSide, kTriggerHeight, kPadSide});
    AddStation(pad, data.kind)._fill = ring;
}

}  // namespace

// The prices are filled in before the panel and the pads are built. A level without pads still
// gets the price object, the panel and the badges.
void BuildUpgrades(engine::World& world, const LevelData& level, engine::Transform& hud) {
    world.CreateObject("UpgradePrices")
        .AddComponent<UpgradeButton::MoneyManager>()
        ._buttonCostValues = level.upgrades.costTable;
    UpgradeButton::BuildUpgradePanel(hud);
    Reward::Skill::BuildPowerUpTimerBadges(hud);
    for (const LevelData::UpgradePad& pad : level.upgrades.pads) {
        BuildPad(world, pad);
    }
}

}  // namespace Main::Scripts::LevelPrefabs
