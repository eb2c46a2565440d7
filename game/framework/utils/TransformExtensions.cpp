/*
 * Edits transforms in place, either by copying placement values or by walking the child list. A
 * position is read whole, changed in one coordinate and written back, so the other two keep their
 * values. The two child walks differ in depth: one stops at direct children, the other recurses.
 */
#include "game/framework/utils/TransformExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Tavo::Corrin {

void TransformExtensions::ChangeX(engine::Transform& transform, float x) {
    glm::vec3 position = transform.position();
    position.x = x;
    transform.SetPosition(position);
}

void TransformExtensions::ChangeY(engine::Transform& transform, float y) {
    glm::vec3 position = transform.position();
    position.y = y;
    transform.SetPosition(position);
}

void TransformExtensions::ChangeZ(engine::Transform& transform, float z) {
    glm::vec3 position = transform.position();
    position.z = z;
    transform.SetPosition(position);
}

void TransformExtensions::CloneTransform(engine::Transform& transform,
                                         const engine::Transform& source) {
    transform.SetPositionAndRotation(source.position(), source.rotation());
    // The scale is local, so under parents of different scale the two can still differ in world
    // size.
    transform.SetLocalScale(source.localScale());
}

void TransformExtensions::DestroyChildren(engine::Transform& transform) {
    for (engine::Transform* child : transform.children()) {
        child->sceneObject().world().Destroy(child->sceneObject());
    }
}

void TransformExtensions::SetAllChildrenLayer(engine::Transform& transform, int layer) {
    for (engine::Transform* child : transform.children()) {
        child->sceneObject().SetLayer(layer);
        SetAllChildrenLayer(*child, layer);
    }
}

}  // namespace Tavo::Corrin
