/*
 * Flattens a collider's local shape into an outline on the ground plane and a height interval.
 * Each factory carries the center through the full transform, takes sizes from the absolute world
 * scale, and fills only the fields its kind uses. Boxes and lying capsules also take their turn
 * from PlaneAngle; circles need none.
 */
#include "engine/physics/ColliderFootprint.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// The turn of the local x axis about the vertical, as an angle in the (x, z) plane.
float PlaneAngle(const Transform& transform) {
    const glm::quat rotation = transform.rotation();
    const glm::vec3 x = rotation * glm::vec3(1, 0, 0);
    // Squared length of the axis on the plane: near zero, atan2 would return an angle made of
    // rounding noise.
    if (x.x * x.x + x.z * x.z > 1e-8f) {
        return std::atan2(x.z, x.x);
    }
    // The local x axis points straight up or down: read the turn off the local z axis.
    const glm::vec3 z = rotation * glm::vec3(0, 0, 1);
    // Local z lies a quarter turn past local x in this plane, so that is taken off: an unturned z
    // of (0, 0, 1) gives pi/2 - pi/2 = 0.
    return std::atan2(z.z, z.x) - glm::half_pi<float>();
}

// The result's y holds world z, here and in every footprint center.
glm::vec2 OnPlane(glm::vec3 point) {
    return {point.x, point.z};
}

}  // namespace

ColliderFootprint ColliderFootprint::Box(const Transform& transform, glm::vec3 center,
                                         glm::vec3 size) {
    // TransformPoint reads the world matrix first, as the change count asks.
    const glm::vec3 worldCenter = transform.TransformPoint(center);
    // The absolute value keeps extents positive under a mirrored scale: size 2 at scale -3 gives a
    // half extent of 3.
    const glm::vec3 half = glm::abs(size * transform.lossyScale()) * 0.5f;
    ColliderFootprint footprint;
    footprint.kind = Kind::Box;
    footprint.center = OnPlane(worldCenter);
    footprint.angle = PlaneAngle(transform);
    footprint.halfExtents = {half.x, half.z};
    footprint.minY = worldCenter.y - half.y;
    footprint.maxY = worldCenter.y + half.y;
    return footprint;
}

ColliderFootprint ColliderFootprint::Sphere(const Transform& transform, glm::vec3 center,
                                            float radius) {
    const glm::vec3 worldCenter = transform.TransformPoint(center);
    const glm::vec3 scale = glm::abs(transform.lossyScale());
    const float r = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
    ColliderFootprint footprint;
    footprint.kind = Kind::Circle;
    footprint.center = OnPlane(worldCenter);
    footprint.radius = r;
    footprint.minY = worldCenter.y - r;
    footprint.maxY = worldCenter.y + r;
    return footprint;
}

ColliderFootprint ColliderFootprint::Capsule(const Transform& transform, glm::vec3 center,
                                             float radius, float height,
                                             CapsuleDirection direction) {
    const glm::vec3 worldCenter = transform.TransformPoint(center);
    const glm::vec3 scale = glm::abs(transform.lossyScale());
    const int axis = static_cast<int>(direction);
    // The two axes other than the capsule's own; for Y (1) the indices wrap to 2 and 0. The wider
    // one sets the radius.
    const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float r = std::abs(radius) * across;
    // Never below r, so halfLength cannot go negative. Radius 0.5 and height 2 at scale 1 give 1
    // and a halfLength of 0.5; height 0.6 gives 0.5 and 0.
    const float halfHeight = std::max(std::abs(height) * scale[axis] * 0.5f, r);

    ColliderFootprint footprint;
    footprint.center = OnPlane(worldCenter);
    footprint.radius = r;
    if (direction == CapsuleDirection::Y) {
        footprint.kind = Kind::Circle;
        footprint.minY = worldCenter.y - halfHeight;
        footprint.maxY = worldCenter.y + halfHeight;
        return footprint;
    }
    footprint.minY = worldCenter.y - r;
    footprint.maxY = worldCenter.y + r;
    footprint.halfLength = halfHeight - r;
    if (footprint.halfLength <= 1e-5f) {
        footprint.kind = Kind::Circle;  // as short as it is wide: a ball
        footprint.halfLength = 0.0f;
        return footprint;
    }
    footprint.kind = Kind::Stadium;
    // The stadium's segment runs along the outline's x, so a capsule lying along local z needs a
    // further quarter turn.
    footprint.angle =
        PlaneAngle(transform) + (direction == CapsuleDirection::Z ? glm::half_pi<float>() : 0.0f);
    return footprint;
}

}  // namespace engine
