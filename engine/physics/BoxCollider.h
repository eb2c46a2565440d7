#pragma once

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// An upright box: center and size in the object's own space, turned with the object about
// the vertical axis and scaled by its world scale.
class BoxCollider final : public Collider {
public:
    [[nodiscard]] glm::vec3 center() const { return center_; }
    void SetCenter(glm::vec3 center);
    [[nodiscard]] glm::vec3 size() const { return size_; }
    void SetSize(glm::vec3 size);

    [[nodiscard]] ColliderFootprint footprint() const override;

private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace engine
