/*
 * Builds a box with one squash target and finds targets by name. The target is made from the box's
 * own vertices in the same order, because blending pairs base and target vertices by index.
 */
#include "engine/graphics/BlendShapeMesh.h"

#include <array>

namespace engine {
namespace {

constexpr float kSquashHeight = 0.5f;
constexpr float kSquashWidth = 1.5f;

// The unit box as six faces of four corners each, so every face keeps its own normal.
BlendShapeMesh UnitBox() {
    BlendShapeMesh box;
    const std::array<glm::vec3, 6> normals = {{
        {1, 0, 0},
        {-1, 0, 0},
        {0, 1, 0},
        {0, -1, 0},
        {0, 0, 1},
        {0, 0, -1},
    }};
    for (const glm::vec3& n : normals) {
        // Two axes across the face, chosen so the corners go round it.
        const glm::vec3 u = glm::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        // u, v and n form a right-handed set, so the corners run counter-clockwise seen from
        // outside, and so do both triangles.
        const glm::vec3 v = glm::cross(n, u);
        // Taken before the corners are added: the third face starts at 8 and gets the indices 8,
        // 9, 10, 8, 10, 11.
        const auto first = static_cast<uint16_t>(box.positions.size());
        for (const glm::vec2 corner :
             {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            box.positions.push_back(0.5f * (n + corner.x * u + corner.y * v));
            box.normals.push_back(n);
        }
        for (const uint16_t corner : {0, 1, 2, 0, 2, 3}) {
            box.indices.push_back(static_cast<uint16_t>(first + corner));
        }
    }
    return box;
}

}  // namespace

int BlendShapeMesh::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<const BlendShapeMesh> BlendShapeMesh::SquashBox() {
    // Built on the first call, thread-safely, then shared by all callers; const keeps one from
    // changing it for the others.
    static const std::shared_ptr<const BlendShapeMesh> kBox = [] {
        auto box = std::make_shared<BlendShapeMesh>(UnitBox());
        // The base normals serve again, since scaling along the axes does not turn a box's faces.
        Shape squash{"Squash", {}, box->normals};
        for (const glm::vec3& p : box->positions) {
            const float floor = -0.5f;
            // Heights are measured from the floor: the top at 0.5 comes down to 0, the bottom
            // stays at -0.5, and sides at 0.5 move out to 0.75.
            squash.positions.push_back(
                {p.x * kSquashWidth, floor + (p.y - floor) * kSquashHeight, p.z * kSquashWidth});
        }
        box->shapes.push_back(std::move(squash));
        return box;
    }();
    return kBox;
}

}  // namespace engine
