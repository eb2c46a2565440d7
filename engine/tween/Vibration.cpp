/*
 * Rebuilds a path as offsets from rest, framed by zero points, with peaks that shrink linearly; a
 * punch alternates along one line, while a shake turns to a new random direction for each peak.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/tween/TweenPath.h"

namespace engine {
namespace {

// A random direction within `degrees` of `direction`.
glm::vec3 Turn(glm::vec3 direction, float degrees) {
    glm::vec3 axis = glm::cross(direction, Random::onUnitSphere());
    // A random axis nearly parallel to the direction gives a cross product close to zero, which
    // normalize could turn into NaNs, so the direction stays unturned.
    if (glm::dot(axis, axis) < 1e-8f) {
        return direction;
    }
    const float angle = glm::radians(Random::Range(-degrees, degrees));
    return glm::angleAxis(angle, glm::normalize(axis)) * direction;
}

}  // namespace

void Vibration::Punch(TweenPath& path, glm::vec3 punch, int vibrato, float elasticity) {
    const int swings = std::max(1, vibrato);
    const float backward = -std::clamp(elasticity, 0.0f, 1.0f);
    path.Clear();
    path.Add(glm::vec3(0.0f));
    for (int k = 0; k < swings; ++k) {
        // With vibrato 4 and elasticity 0.5 the peaks are 1, -0.375, 0.5 and -0.125 times the
        // punch.
        const float strength = 1.0f - float(k) / float(swings);
        path.Add(punch * strength * (k % 2 == 1 ? backward : 1.0f));
    }
    path.Add(glm::vec3(0.0f));
}

void Vibration::Shake(TweenPath& path, glm::vec3 strength, int swings, float randomness) {
    const int count = std::max(1, swings);
    const float spread = std::clamp(randomness, 0.0f, 180.0f);
    path.Clear();
    path.Add(glm::vec3(0.0f));
    glm::vec3 direction = Random::onUnitSphere();
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            direction = Turn(-direction, spread);
        }
        const float fade = 1.0f - float(k) / float(count);
        path.Add(direction * strength * fade);
    }
    path.Add(glm::vec3(0.0f));
}

}  // namespace engine
