/*
 * Finds the main camera by tag and converts between world, viewport and screen space. Both
 * conversions rest on the same measure, the half-height of the view at depth 1, which is the
 * tangent of half the vertical field of view; the half-width follows from it through the aspect
 * ratio.
 */
#include "game/framework/standin/ViewCamera.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Tavo::Corrin {

ViewCamera* ViewCamera::FindMain() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) {
        return nullptr;
    }
    for (ViewCamera* camera : world->FindObjectsOfType<ViewCamera>()) {
        if (camera->sceneObject().tag() == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

glm::vec3 ViewCamera::WorldToViewportPoint(glm::vec3 position) const {
    const glm::vec3 local =
        transform().InverseTransformDirection(position - transform().position());
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float depth = local.z;
    // A point in the camera's own plane has no projection and would divide by zero, so it reports
    // the viewport centre with depth 0.
    if (depth == 0.0f) {
        return {0.5f, 0.5f, 0.0f};
    }
    // At 60 degrees halfHeight is about 0.577, so a point 10 ahead and 5.77 up gives y = 0.5 + 0.5
    // * 5.77 / 5.77 = 1, the top edge. Behind the camera the negative depth mirrors x and y.
    const float x = 0.5f + 0.5f * local.x / (depth * halfHeight * aspect());
    const float y = 0.5f + 0.5f * local.y / (depth * halfHeight);
    return {x, y, depth};
}

Ray ViewCamera::ScreenPointToRay(glm::vec3 screenPosition) const {
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float vx = screenPosition.x / pixelWidth * 2.0f - 1.0f;
    const float vy = screenPosition.y / pixelHeight * 2.0f - 1.0f;
    const glm::vec3 local{vx * halfHeight * aspect(), vy * halfHeight, 1.0f};
    const glm::vec3 direction = glm::normalize(transform().TransformDirection(local));
    // Uses the unnormalized vector: its forward part is exactly 1, so scaling by nearClipPlane
    // lands on the near plane even away from the centre.
    const glm::vec3 origin =
        transform().position() + transform().TransformDirection(local) * nearClipPlane;
    return {origin, direction};
}

}  // namespace Tavo::Corrin
