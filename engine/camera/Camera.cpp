/*
 * Converts points between world, viewport and screen space and builds rays from view positions.
 * Viewport x and y run from 0 to 1 across the view, screen ones in pixels, and z in both is the
 * distance along the camera's forward axis. Screen conversions go through the viewport, so the
 * projection work sits in WorldToViewportPoint and ViewportToWorldPoint.
 */
#include "engine/camera/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/camera/CameraSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {

Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    const CameraSystem* cameras = world ? world->FindSystem<CameraSystem>() : nullptr;
    return cameras ? cameras->mainCamera() : nullptr;
}

void Camera::OnEnable() {
    sceneObject().world().System<CameraSystem>().Add(*this);
}

void Camera::OnDisable() {
    sceneObject().world().System<CameraSystem>().Remove(*this);
}

float Camera::pixelWidth() const {
    return static_cast<float>(sceneObject().world().System<InputSystem>().state().screenWidth());
}

float Camera::pixelHeight() const {
    return static_cast<float>(sceneObject().world().System<InputSystem>().state().screenHeight());
}

float Camera::aspect() const {
    return pixelWidth() / pixelHeight();
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // The inverse of the camera's placement without its scale.
    const glm::mat4 placement = glm::translate(glm::mat4(1.0f), transform().position()) *
                                glm::toMat4(transform().rotation());
    return glm::inverse(placement);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // clip.w equals the view depth here, so it is 0 for a point in the camera's own plane; the
    // view centre is returned in place of a division by zero.
    if (clip.w == 0.0f) {
        return {0.5f, 0.5f, 0.0f};
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // z is the view depth, not the projected one, so a negative value marks a point behind the
    // camera.
    return {ndc * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    // Half the view's height at that depth: a 60 degree field of view at depth 10 gives about
    // 5.77.
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * viewport.z;
    const glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    const glm::vec3 view{ndc.x * halfHeight * aspect(), ndc.y * halfHeight, viewport.z};
    return transform().position() + transform().rotation() * view;
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    return {viewport.x * pixelWidth(), viewport.y * pixelHeight(), viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    return {screen.x / pixelWidth(), screen.y / pixelHeight(), screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    const glm::vec3 nearPoint = ViewportToWorldPoint(glm::vec3(viewport, nearClipPlane));
    const glm::vec3 farther = ViewportToWorldPoint(glm::vec3(viewport, nearClipPlane + 1.0f));
    // Two depths under the same viewport position give the direction, and the ray starts on the
    // near plane, not at the camera.
    return {nearPoint, glm::normalize(farther - nearPoint)};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    // The 0 depth is dropped again; ViewportPointToRay picks its own depths.
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint(glm::vec3(screen, 0.0f))));
}

}  // namespace engine
