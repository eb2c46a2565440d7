/*
 * Keeps the obstacle in the NavigationSystem's list while it is enabled; its box is read when
 * Build runs.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

void NavObstacle::OnEnable() {
    sceneObject().world().System<NavigationSystem>().Add(*this);
}

void NavObstacle::OnDisable() {
    if (auto* navigation = sceneObject().world().FindSystem<NavigationSystem>()) {
        navigation->Remove(*this);
    }
}

}  // namespace engine
