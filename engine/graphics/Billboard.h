#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/graphics/DrawableSlot.h"

namespace engine {

// Something drawn flat towards the camera at a point above its object (labels, bars).
// It follows the object's position and uniform scale but never its rotation.
class Billboard : public Component, public DrawableSlot {
public:
    glm::vec3 offset{0.0f};  // world units from the object's position
    bool visible = true;

    // The world point the drawing is centred on.
    [[nodiscard]] glm::vec3 AnchorPosition() const;
    // The object's world scale along Y: a tween that shrinks the object shrinks the drawing.
    [[nodiscard]] float WorldScale() const;
};

}  // namespace engine
