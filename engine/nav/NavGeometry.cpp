/*
 * Turns oriented boxes into input for the bake, in world space. A walkable box becomes the two
 * triangles of its top face, an obstacle box a convex ground outline with a height range.
 */
#include "engine/nav/NavGeometry.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Bits 0, 1 and 2 pick the positive side on x, y and z: 6 (binary 110) is the corner at -x, +y,
// +z.
glm::vec3 Corner(const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 half, int bits) {
    const glm::vec3 sign{bits & 1 ? 1.0f : -1.0f, bits & 2 ? 1.0f : -1.0f, bits & 4 ? 1.0f : -1.0f};
    return glm::vec3(localToWorld * glm::vec4(center + sign * half, 1.0f));
}

float Cross(glm::vec3 o, glm::vec3 a, glm::vec3 b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// The convex outline of points on the ground plane (monotone chain), so a box turned any
// way still carves exactly its shadow.
std::vector<glm::vec3> GroundHull(std::array<glm::vec3, 8> points) {
    std::sort(points.begin(), points.end(),
              [](glm::vec3 a, glm::vec3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<glm::vec3> hull(2 * points.size());
    size_t k = 0;
    for (const glm::vec3& p : points) {
        // Dropping zero turns as well removes repeated points, so the eight corners of an upright
        // box leave an outline of four.
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) {
            --k;
        }
        hull[k++] = p;
    }
    // Keeps the second pass from popping points of the finished lower chain.
    const size_t lower = k + 1;
    for (auto it = points.rbegin() + 1; it != points.rend(); ++it) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], *it) <= 0.0f) {
            --k;
        }
        hull[k++] = *it;
    }
    // The second pass ends on the starting point again, which must not appear twice.
    hull.resize(k - 1);
    for (glm::vec3& p : hull) {
        p.y = 0.0f;
    }
    return hull;
}

}  // namespace

void NavGeometry::AddWalkableBox(const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size) {
    const glm::vec3 half = size * 0.5f;
    // Corners of the top face (bit 2 set), in order around it.
    const glm::vec3 a = Corner(localToWorld, center, half, 2);
    const glm::vec3 b = Corner(localToWorld, center, half, 3);
    const glm::vec3 c = Corner(localToWorld, center, half, 7);
    const glm::vec3 d = Corner(localToWorld, center, half, 6);
    walkableTriangles_.insert(walkableTriangles_.end(), {a, b, c, a, c, d});
}

void NavGeometry::AddObstacleBox(const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size) {
    std::array<glm::vec3, 8> corners;
    NavObstacleVolume volume;
    volume.bottom = volume.top = Corner(localToWorld, center, size * 0.5f, 0).y;
    for (int bits = 0; bits < 8; ++bits) {
        corners[bits] = Corner(localToWorld, center, size * 0.5f, bits);
        volume.bottom = std::min(volume.bottom, corners[bits].y);
        volume.top = std::max(volume.top, corners[bits].y);
    }
    volume.outline = GroundHull(corners);
    // A box without ground area, such as an unrotated one with zero x size, collapses to two
    // points and carves nothing.
    if (volume.outline.size() >= 3) {
        obstacles_.push_back(std::move(volume));
    }
}

}  // namespace engine
