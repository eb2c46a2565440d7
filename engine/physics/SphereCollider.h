#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A ball: a circle on the ground plane and its diameter in height.
class SphereCollider final : public Collider {
public:
    [[nodiscard]] glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius);

    [[nodiscard]] ColliderFootprint footprint() const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
