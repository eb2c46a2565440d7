#pragma once

#include <glm/glm.hpp>

namespace engine {

// One live particle of a Particles emitter, in world space.
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;

    // 0 when born, 1 when it dies.
    [[nodiscard]] float LifeFraction() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

}  // namespace engine
