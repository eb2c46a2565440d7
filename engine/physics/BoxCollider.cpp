/*
 * Stores the box's settings, calling ShapeChanged after each write, and derives its footprint from
 * them on demand.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetCenter(glm::vec3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = size;
    ShapeChanged();
}

ColliderFootprint BoxCollider::footprint() const {
    return ColliderFootprint::Box(transform(), center_, size_);
}

}  // namespace engine
