#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Where a camera is, where it looks, and how wide: what virtual cameras produce and the
// brain blends.
struct CameraPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;

    [[nodiscard]] static CameraPose Lerp(const CameraPose& from, const CameraPose& to, float t) {
        return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
                glm::mix(from.fieldOfView, to.fieldOfView, t)};
    }
};

}  // namespace engine
