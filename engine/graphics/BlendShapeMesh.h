#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A mesh with a base shape and named target shapes of the same vertices. A renderer blends
// each target in by its weight: a vertex moves from its base position towards the target's
// by the weight (0 .. 1), the moves of several targets adding up.
struct BlendShapeMesh {
    struct Shape {
        std::string name;
        std::vector<glm::vec3> positions;
        std::vector<glm::vec3> normals;
    };

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<uint16_t> indices;
    std::vector<Shape> shapes;

    // -1 when no target has that name.
    [[nodiscard]] int GetBlendShapeIndex(std::string_view name) const;

    // The unit box (1 x 1 x 1 on its origin) with the target "Squash": half as tall, standing
    // on the same floor, and half again as wide and deep.
    [[nodiscard]] static std::shared_ptr<const BlendShapeMesh> SquashBox();
};

}  // namespace engine
