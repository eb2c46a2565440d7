/*
 * Places the mesh relative to its object and lists it for drawing while enabled.
 */
#include "engine/graphics/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/Drawables.h"

namespace engine {

glm::mat4 MeshRenderer::MeshToWorld() const {
    // Applies right to left: scale, rotation, then offset. Unrotated, (1, 0, 0) with scale 2 and
    // offset (0, 1, 0) becomes (2, 1, 0) in the object's space.
    const glm::mat4 placement = glm::translate(glm::mat4(1.0f), meshOffset) *
                                glm::mat4_cast(meshRotation) *
                                glm::scale(glm::mat4(1.0f), meshScale);
    return transform().localToWorldMatrix() * placement;
}

void MeshRenderer::OnEnable() {
    Drawables::Join(*this);
}

void MeshRenderer::OnDisable() {
    Drawables::Leave(*this);
}

}  // namespace engine
