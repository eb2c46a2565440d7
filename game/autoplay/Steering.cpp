#include "game/autoplay/Steering.h"

#include <algorithm>
#include <cmath>

namespace Main::Scripts::Autoplay {
namespace {

// Within this many units of the target the push eases off.
constexpr float kEaseDistance = 1.5f;
// The gentlest push: slower still would stall the last steps.
constexpr float kSlowestPush = 0.15f;

}  // namespace

float GroundDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(b.x - a.x, b.z - a.z));
}

glm::vec2 StickToward(glm::vec3 cameraForward, glm::vec3 cameraRight, glm::vec3 from,
                      glm::vec3 to) {
    const glm::vec2 away{to.x - from.x, to.z - from.z};
    const float distance = glm::length(away);
    // Columns: where a push right and a push up move the character on the ground.
    const glm::mat2 walk{glm::vec2(cameraRight.x, cameraRight.z),
                         glm::vec2(cameraForward.x, cameraForward.z)};
    const float determinant = glm::determinant(walk);
    if (distance == 0.0f || std::abs(determinant) < 1e-4f) {
        return glm::vec2(0.0f);
    }
    const glm::vec2 push = glm::inverse(walk) * away;
    const float strength = std::min(1.0f, distance / kEaseDistance + kSlowestPush);
    return glm::normalize(push) * strength;
}

}  // namespace Main::Scripts::Autoplay
