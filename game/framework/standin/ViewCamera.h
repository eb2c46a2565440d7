#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Tavo::Corrin {

// A ray in world space.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// A perspective camera looking along its object's forward. It stands in for the engine's
// camera until that exists and has only what the framework's helpers need: the projection
// between the world, the viewport (0..1 from the bottom left) and the screen (pixels).
class ViewCamera : public engine::Component {
public:
    // The camera of the first live object tagged "MainCamera", or nullptr.
    [[nodiscard]] static ViewCamera* FindMain();

    // x and y in the viewport, z the depth along the camera's forward in world units
    // (negative behind the camera).
    [[nodiscard]] glm::vec3 WorldToViewportPoint(glm::vec3 position) const;
    // The ray from the near plane through a screen point given in pixels.
    [[nodiscard]] Ray ScreenPointToRay(glm::vec3 screenPosition) const;
    [[nodiscard]] float aspect() const { return pixelWidth / pixelHeight; }

    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float pixelWidth = 1125.0f;
    float pixelHeight = 2436.0f;
};

}  // namespace Tavo::Corrin
