#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// A capsule: standing up (direction Y) it covers a circle of its radius over its height;
// lying along X or Z it covers a rounded strip on the ground plane.
class CapsuleCollider final : public Collider {
public:
    [[nodiscard]] glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);
    [[nodiscard]] float radius() const { return radius_; }
    void SetRadius(float radius);
    // The whole length, caps included.
    [[nodiscard]] float height() const { return height_; }
    void SetHeight(float height);
    [[nodiscard]] CapsuleDirection direction() const { return direction_; }
    void SetDirection(CapsuleDirection direction);

    [[nodiscard]] ColliderFootprint footprint() const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleDirection direction_ = CapsuleDirection::Y;
};

}  // namespace engine
