#include "engine/render/LineSegments.h"

#include <cmath>

namespace engine {

bool LineSegmentBox(glm::vec3 from, glm::vec3 to, float width, glm::mat4& model) {
    const glm::vec3 along = to - from;
    const float length = glm::length(along);
    if (!(length > 0.0f)) {
        return false;
    }
    const glm::vec3 z = along / length;
    // Any axis across will do for a square box; this one keeps a level piece's top up.
    const glm::vec3 up = std::abs(z.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    const glm::vec3 x = glm::normalize(glm::cross(up, z));
    const glm::vec3 y = glm::cross(z, x);
    model = glm::mat4(glm::vec4(x * width, 0.0f), glm::vec4(y * width, 0.0f),
                      glm::vec4(z * length, 0.0f), glm::vec4((from + to) * 0.5f, 1.0f));
    return true;
}

}  // namespace engine
