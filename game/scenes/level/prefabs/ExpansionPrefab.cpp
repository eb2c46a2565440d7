/*
 * Assembles a locked area of the map: the ground with its walls, a grey block with a collider that
 * bars the way, and a payment point. Everything hangs under one root placed at the ground's
 * position, and the area's controller is given references to the parts it needs for the opening.
 * The returned id is the same one the controller and the payment point hold.
 */
#include "game/scenes/level/prefabs/ExpansionPrefab.h"

#include <string>

#include "engine/core/World.h"
#include "engine/nav/NavWalkable.h"
#include "game/money/GroundID.h"
#include "game/scenes/level/Models.h"
#include "game/scenes/level/prefabs/PaymentPrefab.h"
#include "game/scenes/level/prefabs/PrefabParts.h"
#include "game/unlock/ExpandController.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts::LevelPrefabs {
namespace {

constexpr float kDisplayAbovePoint = 2.4f;

engine::SceneObject& AddWall(engine::SceneObject& root, const LevelData::Box& box, size_t i,
                             glm::vec4 colour) {
    // The blocker is the parent and the wall model its child, so switching off or moving the
    // returned object affects the collider and the look together.
    engine::SceneObject& wall = Blocker(root, "Wall" + std::to_string(i), box);
    Models::AddWall(wall, box.size, colour);
    return wall;
}

}  // namespace

GroundID& BuildExpansion(engine::World& world, const LevelData::Ground& ground,
                         const LevelData::Look& look) {
    engine::SceneObject& root = world.CreateObject(ground.name);
    root.transform().SetPosition(ground.position);
    auto& groundID = root.AddComponent<GroundID>();
    auto& controller = root.AddComponent<ExpandController>();
    controller.groundID = &groundID;
    controller.isLastExpand = ground.expansion.last;

    controller.model = &Models::AddGround(root, ground.size, look.grass).transform();
    auto& walkable = root.AddComponent<engine::NavWalkable>();
    // The ground's size is a pair (x, z), so size.y goes into the third component; a 10 by 6
    // ground gives {10, 0, 6}.
    walkable.size = {ground.size.x, 0.0f, ground.size.y};
    for (size_t i = 0; i < ground.expansion.walls.size(); ++i) {
        controller.walls.emplace_back(AddWall(root, ground.expansion.walls[i], i, look.wall));
    }

    const LevelData::Box& grey = ground.expansion.greyVolume;
    engine::SceneObject& volume = Child(root, "GreyVolume");
    // Set as a world position, so the root's own offset is not added to it.
    volume.transform().SetPosition(grey.position);
    Models::AddGreyVolume(volume, grey.size);
    // The visible block and the blocker below are separate objects made from the same box, so
    // sliding or shrinking the look does not move the barrier.
    controller.grayScaleEffectCube = &volume.transform();
    // Slides its own depth further away before it goes.
    controller.targetZ = grey.size.z;
    // Keeps the player (and the helpers' paths) out of the area until it opens.
    controller.wall = &Blocker(root, "LockedArea", grey);

    const PaymentParts payment =
        BuildPayment(root, ground.requirements, ground.unlockPoint,
                     ground.unlockPoint + glm::vec3(0.0f, kDisplayAbovePoint, 0.0f), groundID);
    controller.unlockable = payment.unlockable;
    // The trigger may be null. The display is dereferenced only inside this branch, and without a
    // trigger the canvas list stays empty.
    if (payment.trigger) {
        // The first element carries the unlock point, whose note value the opening reads.
        controller.unlockableCanvasElements.emplace_back(payment.trigger->sceneObject());
        controller.unlockableCanvasElements.emplace_back(*payment.display);
    }
    return groundID;
}

}  // namespace Main::Scripts::LevelPrefabs
