/*
 * Enters this ground in the NavigationSystem's list on enable and takes it out on disable, without
 * baking anything itself.
 */
#include "engine/nav/NavWalkable.h"

#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

void NavWalkable::OnEnable() {
    sceneObject().world().System<NavigationSystem>().Add(*this);
}

void NavWalkable::OnDisable() {
    if (auto* navigation = sceneObject().world().FindSystem<NavigationSystem>()) {
        navigation->Remove(*this);
    }
}

}  // namespace engine
