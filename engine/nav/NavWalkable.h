#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// Walkable ground for the navigation mesh: the top face of a box (center and size in the
// object's space, like a box collider). Counts at the next build while it is enabled.
class NavWalkable : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{10.0f, 0.0f, 10.0f};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
