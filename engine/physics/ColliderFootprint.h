#pragma once

#include <glm/glm.hpp>

namespace engine {

class Transform;

// The axis a capsule's length runs along, in the collider's own space.
enum class CapsuleDirection { X = 0, Y = 1, Z = 2 };

// What a collider covers, in world units: an outline on the ground plane (world x and z)
// and a height interval. Contacts and character moves test outlines in the plane and
// intervals in height. Objects are expected to turn about the vertical axis only; a tilt
// is ignored.
struct ColliderFootprint {
    enum class Kind {
        Circle,   // radius around center
        Box,      // halfExtents along the turned local x and z axes
        Stadium,  // a lying capsule: a segment of halfLength along the turned local x,
                  // widened by radius
    };

    Kind kind = Kind::Circle;
    glm::vec2 center{0.0f};  // world (x, z)
    float angle = 0.0f;      // radians from world +x to the outline's local x, in (x, z)
    glm::vec2 halfExtents{0.0f};
    float radius = 0.0f;
    float halfLength = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;

    // center and size in the transform's local space; scaled by its world scale.
    [[nodiscard]] static ColliderFootprint Box(const Transform& transform, glm::vec3 center,
                                               glm::vec3 size);
    // The radius is scaled by the largest axis of the world scale.
    [[nodiscard]] static ColliderFootprint Sphere(const Transform& transform, glm::vec3 center,
                                                  float radius);
    // height is the whole length including both caps (never less than two radii).
    [[nodiscard]] static ColliderFootprint Capsule(const Transform& transform, glm::vec3 center,
                                                   float radius, float height,
                                                   CapsuleDirection direction);
};

}  // namespace engine
