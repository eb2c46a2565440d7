/*
 * Forwards movement requests to the world's NavigationSystem and registers the agent there while
 * it is enabled. Requests return false while the component is inactive or the system is absent.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {

bool NavAgent::SetDestination(glm::vec3 target) {
    auto* navigation = sceneObject().world().FindSystem<NavigationSystem>();
    return isActiveAndEnabled() && navigation && navigation->SetDestination(*this, target);
}

bool NavAgent::Warp(glm::vec3 position) {
    auto* navigation = sceneObject().world().FindSystem<NavigationSystem>();
    return isActiveAndEnabled() && navigation && navigation->Warp(*this, position);
}

void NavAgent::OnEnable() {
    sceneObject().world().System<NavigationSystem>().Add(*this);
}

void NavAgent::OnDisable() {
    // The lookup may give null, and then there is no list to leave.
    if (auto* navigation = sceneObject().world().FindSystem<NavigationSystem>()) {
        navigation->Remove(*this);
    }
}

}  // namespace engine
