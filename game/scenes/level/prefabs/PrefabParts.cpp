/*
 * Shared helpers that create a named child object in the parent's world, either bare at a local
 * offset or as a solid box for physics and navigation.
 */
#include "game/scenes/level/prefabs/PrefabParts.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"

namespace Main::Scripts::LevelPrefabs {

engine::SceneObject& Child(engine::SceneObject& parent, std::string name, glm::vec3 localPosition) {
    engine::SceneObject& child = parent.world().CreateObject(std::move(name), &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

engine::SceneObject& Blocker(engine::SceneObject& parent, std::string name,
                             const LevelData::Box& box) {
    engine::SceneObject& blocker =
        parent.world().CreateObject(std::move(name), &parent.transform());
    // World space, unlike Child, so the parent's own placement does not move the box.
    blocker.transform().SetPosition(box.position);
    // The position marks the base, so the centre lies half the height up: a box 2 high gets its
    // centre at 1 and spans 0 to 2. Collider and obstacle share these values, which keeps what
    // blocks the player and what is cut from the ground the same.
    const glm::vec3 center{0.0f, box.size.y * 0.5f, 0.0f};
    auto& collider = blocker.AddComponent<engine::BoxCollider>();
    collider.SetCenter(center);
    collider.SetSize(box.size);
    auto& obstacle = blocker.AddComponent<engine::NavObstacle>();
    obstacle.center = center;
    obstacle.size = box.size;
    return blocker;
}

}  // namespace Main::Scripts::LevelPrefabs
