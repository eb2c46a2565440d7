/*
 * The setters store the new value before calling ShapeChanged, and footprint builds its result
 * from the current transform and fields on every call.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

ColliderFootprint SphereCollider::footprint() const {
    return ColliderFootprint::Sphere(transform(), center_, radius_);
}

}  // namespace engine
