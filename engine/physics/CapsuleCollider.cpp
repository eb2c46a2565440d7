/*
 * Keeps the capsule's settings, announces each change once it is stored, and computes the
 * footprint afresh per call.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    // Stored as given: the footprint, not this setter, keeps the length at two radii or more.
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    ShapeChanged();
}

ColliderFootprint CapsuleCollider::footprint() const {
    return ColliderFootprint::Capsule(transform(), center_, radius_, height_, direction_);
}

}  // namespace engine
