#pragma once

#include <glm/glm.hpp>

namespace engine {

// What one instanced draw needs of each mesh: where it is and its colour.
struct MeshInstance {
    glm::mat4 model;
    glm::vec4 color;
};

}  // namespace engine
