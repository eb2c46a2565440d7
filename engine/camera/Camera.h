#pragma once

#include <glm/glm.hpp>

#include "engine/camera/Ray.h"
#include "engine/core/Component.h"

namespace engine {

// A perspective view from its object's transform, filling the screen. The view follows the
// engine's axes: the camera looks along its +Z, +Y is up on the screen and +X is right, a
// left-handed view space; the projection maps depth near..far to -1..1.
//
// Points: viewport coordinates run 0..1 from the lower-left corner of the view; screen
// coordinates are pixels from the lower-left corner; a z coordinate is the distance in
// front of the camera along its forward axis (negative behind it).
class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The enabled camera tagged "MainCamera" (the first enabled one if none is tagged), or null.
    [[nodiscard]] static Camera* main();

    [[nodiscard]] float pixelWidth() const;
    [[nodiscard]] float pixelHeight() const;
    // Width over height of the screen.
    [[nodiscard]] float aspect() const;
    [[nodiscard]] glm::mat4 worldToCameraMatrix() const;
    [[nodiscard]] glm::mat4 projectionMatrix() const;

    [[nodiscard]] glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    [[nodiscard]] glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    [[nodiscard]] glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    [[nodiscard]] glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    [[nodiscard]] glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    // From the near plane through the point, direction of length 1.
    [[nodiscard]] Ray ViewportPointToRay(glm::vec2 viewport) const;
    [[nodiscard]] Ray ScreenPointToRay(glm::vec2 screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
