#include "game/bank/BankPrefab.h"

#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "game/bank/Bank.h"
#include "game/bank/BankTrigger.h"
#include "game/money/GroundID.h"
#include "game/scenes/level/Models.h"
#include "game/ui/UiLayout.h"

namespace Main::Scripts {
namespace {

using namespace UiLayout;

// The building is about 3.2 wide and 3 deep with its door on -z; the entry area lies on the
// ground in front of the door, and the label floats over the roof.
constexpr glm::vec3 kEntryAreaPosition{0.0f, 0.0f, -2.5f};
constexpr glm::vec3 kEntryAreaSize{2.4f, 1.0f, 1.6f};
// The walls and columns: solid, so that nobody walks into the vault, and close enough to the
// door that a player stopped by them still stands in the entry area.
constexpr glm::vec3 kWallsCentre{0.0f, 1.0f, -0.05f};
constexpr glm::vec3 kWallsSize{3.0f, 2.0f, 2.8f};
constexpr glm::vec3 kLabelPosition{0.0f, 4.0f, 0.0f};
constexpr float kLabelHeight = 0.7f;
constexpr glm::vec4 kEntryPadColor{1.0f, 0.82f, 0.2f, 0.85f};

void AddWalls(engine::SceneObject& root) {
    engine::SceneObject& walls = root.world().CreateObject("BankWalls", &root.transform());
    auto& collider = walls.AddComponent<engine::BoxCollider>();
    collider.SetCenter(kWallsCentre);
    collider.SetSize(kWallsSize);
    auto& obstacle = walls.AddComponent<engine::NavObstacle>();
    obstacle.center = kWallsCentre;
    obstacle.size = kWallsSize;
}

}  // namespace

BankBuildingParts BuildBankBuilding(glm::vec3 position, float yawDegrees, GroundID* ground,
                                    engine::Transform* parent) {
    engine::World& world = engine::World::Current();
    engine::SceneObject& root = world.CreateObject("Bank", parent);
    root.transform().SetPosition(position);
    root.transform().SetEulerAngles({0.0f, yawDegrees, 0.0f});
    Models::AddBank(root);
    AddWalls(root);

    engine::SceneObject& label = world.CreateObject("CreditLabel", &root.transform());
    label.transform().SetLocalPosition(kLabelPosition);
    auto& credit = label.AddComponent<engine::WorldLabel>("$0 ", kLabelHeight);
    credit.color = Colors::kGold;
    credit.outlineColor = Colors::kInk;
    auto& bank = root.AddComponent<Bank>();
    bank.creditText = credit;

    engine::SceneObject& area = world.CreateObject("BankArea", &root.transform());
    area.transform().SetLocalPosition(kEntryAreaPosition);
    auto& pad = area.AddComponent<engine::MeshRenderer>(engine::Primitive::Plane, kEntryPadColor);
    pad.meshOffset = {0.0f, 0.02f, 0.0f};
    pad.meshScale = {kEntryAreaSize.x, 1.0f, kEntryAreaSize.z};
    auto& collider = area.AddComponent<engine::BoxCollider>();
    collider.SetIsTrigger(true);
    collider.SetCenter({0.0f, kEntryAreaSize.y * 0.5f, 0.0f});
    collider.SetSize(kEntryAreaSize);
    auto& trigger = area.AddComponent<BankTrigger>();
    trigger.groundID = ground;
    return {root, bank, trigger};
}

}  // namespace Main::Scripts
