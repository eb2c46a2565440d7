/*
 * Assembles a money field from its model parts, a contact area, a note spawner, a payment point
 * and a petrol can, and connects them to one field controller. The models supply only the look;
 * this code hands the controller the parts to animate, show or hide. Root and controller are made
 * first, since the later parts are attached to the one or refer to the other.
 */
#include "game/scenes/level/prefabs/FieldPrefab.h"

#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/money/GroundID.h"
#include "game/money/GroundVisualController.h"
#include "game/money/SpawnMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/petrol/PetrolAppearAnimation.h"
#include "game/scenes/level/Models.h"
#include "game/scenes/level/prefabs/PaymentPrefab.h"
#include "game/scenes/level/prefabs/PetrolCanPrefab.h"
#include "game/scenes/level/prefabs/PrefabParts.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts::LevelPrefabs {
namespace {

constexpr int kDirtCount = 5;
constexpr float kDisplayHeight = 1.6f;
// A mound grows a little past its height and settles back.
const engine::Curve kDirtGrowth{
    {0.0f, 0.0f, 0.0f, 2.6f}, {0.7f, 1.12f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};

// The note grid, centred on the bed: rows run backward from its origin, places of a row to
// the right, so the origin is the back-left place.
SpawnMoney& AddSpawner(engine::SceneObject& content, const LevelData::Field& field,
                       float noteHeight) {
    engine::SceneObject& grid = Child(content, "Spawner");
    auto& spawner = grid.AddComponent<SpawnMoney>();
    spawner.stackStartPoint = &grid.transform();
    spawner.stackLimitZ = field.rows;
    spawner.stackLimitX = field.columns;
    spawner.moneyInHowManySecond = field.interval;
    // There is one gap fewer than there are notes. With 8 columns at an xOffset of 0.3 the width
    // is 7 x 0.3 = 2.1, so the grid starts at x = -1.05 and ends at +1.05; a single column sits at
    // 0.
    const float width = static_cast<float>(field.columns - 1) * spawner.xOffset;
    const float depth = static_cast<float>(field.rows - 1) * spawner.zOffset;
    // The depth is positive because rows run towards -z: 4 rows at a zOffset of 0.4 start at z =
    // +0.6 and end at -0.6.
    grid.transform().SetLocalPosition({-width * 0.5f, noteHeight, depth * 0.5f});
    return spawner;
}

// The field's own contact area, over the bed.
engine::SceneObject& AddFieldArea(engine::SceneObject& root, glm::vec2 size) {
    engine::SceneObject& area = Child(root, "Collider");
    auto& collider = area.AddComponent<engine::BoxCollider>();
    // As a trigger it reports contact without blocking, so characters can walk across the bed.
    collider.SetIsTrigger(true);
    // Half of the 0.5 height, so the box rests on the ground and reaches from y = 0 to 0.5.
    collider.SetCenter({0.0f, 0.25f, 0.0f});
    collider.SetSize({size.x, 0.5f, size.y});
    return area;
}

}  // namespace

GroundID& BuildField(engine::World& world, const LevelData::Ground& ground) {
    engine::SceneObject& root = world.CreateObject(ground.name);
    root.transform().SetPosition(ground.position);
    auto& groundID = root.AddComponent<GroundID>();
    auto& controller = root.AddComponent<UnlockableFieldController>();
    // The id and the controller sit on the same root, and this link lets code that holds only the
    // id reach the field.
    groundID._unlockableFieldController = &controller;

    const Models::FieldParts look = Models::AddField(root, ground.size, kDirtCount);
    look.closedGround->AddComponent<GroundVisualController>();
    controller.renderer = look.closedGround->GetComponentInChildren<engine::MeshRenderer>();
    controller.model = &look.model->transform();
    for (engine::SceneObject* decoration : look.decorations) {
        controller.unlockableSprite.emplace_back(decoration->transform());
    }
    for (engine::SceneObject* dirt : look.dirts) {
        controller.dirts.emplace_back(*dirt);
    }
    // Full height for a mound that starts flat. The growth curve peaks at 1.12 and ends at 1, so a
    // mound finishes at exactly this scale.
    controller.dirtScaleY = 1.0f;
    controller.dirtScaleEase = kDirtGrowth;
    controller.collider = &AddFieldArea(root, ground.size).transform();

    // The growing area is switched on when the field opens.
    controller.unlockableField = &look.openGround->transform();
    // The spawner lives inside the open ground, so switching that object off below also keeps the
    // spawner inactive until the opening.
    controller.spawnPoint = &AddSpawner(*look.openGround, ground.field, look.noteHeight);
    look.openGround->SetActive(false);

    // Read as a local position, so the ground's place in the world is not included in it.
    const glm::vec3 displaySpot = look.paymentDisplay->transform().localPosition();
    const PaymentParts payment =
        BuildPayment(root, ground.requirements, ground.unlockPoint,
                     displaySpot + glm::vec3(0.0f, kDisplayHeight, 0.0f), groundID);
    controller.unlockable = payment.unlockable;
    controller.petrolAppearAnimation = &BuildPetrolCan(root, ground.field.petrolCan, controller);
    // The cutscene builder checks this flag, together with the spawn point, to choose the field
    // that grows during the opening.
    controller.isOpenedBefore = ground.field.openFromStart;
    return groundID;
}

}  // namespace Main::Scripts::LevelPrefabs
