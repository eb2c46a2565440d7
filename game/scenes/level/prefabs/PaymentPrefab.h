#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/scenes/level/LevelData.h"

namespace engine {
class SceneObject;
}

namespace Main::Scripts {
class GroundID;
}
namespace Main::Scripts::UnlockSystem {
class Unlockable;
}
namespace Main::Scripts::GamePlay::InteractionTriggers {
class UnlockTrigger;
}

namespace Main::Scripts::LevelPrefabs {

struct PaymentParts {
    UnlockSystem::Unlockable* unlockable = nullptr;
    // The unlock point; absent for a place that asks for nothing.
    GamePlay::InteractionTriggers::UnlockTrigger* trigger = nullptr;
    // The requirement display: one bar and one label per requirement.
    engine::SceneObject* display = nullptr;
};

// What a place asks for and how it is paid, as a child "Payment" of `owner`: the Unlockable
// with the requirements in order, their bars and labels at `displayPosition`, and the unlock
// point (its pad and trigger area) at `pointPosition`, both local to owner. Hiding the
// Payment object hides all of it.
PaymentParts BuildPayment(engine::SceneObject& owner,
                          const std::vector<LevelData::Requirement>& requirements,
                          glm::vec3 pointPosition, glm::vec3 displayPosition, GroundID& ground);

}  // namespace Main::Scripts::LevelPrefabs
