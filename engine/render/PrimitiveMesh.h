#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/Primitive.h"

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// Triangles of one unit primitive, with the sizes Primitive.h gives. Round shapes are kept
// low in detail for the game's low-poly look.
struct PrimitiveMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;

    [[nodiscard]] static PrimitiveMesh Build(Primitive primitive);
    // Half the size of the primitive's bounding box.
    [[nodiscard]] static glm::vec3 HalfExtents(Primitive primitive);
};

}  // namespace engine
