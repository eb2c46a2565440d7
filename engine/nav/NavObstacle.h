#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A box (center and size in the object's space) cut out of the walkable ground: walls,
// the grey volume of a closed field. Agents keep their radius away from it. Counts at the
// next build while it is enabled.
class NavObstacle : public Component {
public:
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
