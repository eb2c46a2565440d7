/*
 * Sets position, facing and parent on a spawned object, in an order that decides whether the
 * position counts in world or parent space.
 */
#include "game/framework/pool/PoolPlacement.h"

namespace Tavo::Corrin::PoolPlacement {

void At(engine::Transform& object, glm::vec3 position) {
    object.SetPosition(position);
}

void At(engine::Transform& object, glm::vec3 position, glm::quat rotation) {
    object.SetPosition(position);
    object.SetRotation(rotation);
}

void Under(engine::Transform& object, engine::Transform& parent) {
    object.SetParent(&parent);
    // Needs the parent set first, because a zero offset means the parent's origin only once the
    // object is its child.
    object.SetLocalPosition(glm::vec3(0.0f));
    object.SetForward(parent.forward());
}

void AtUnder(engine::Transform& object, glm::vec3 position, engine::Transform& parent) {
    object.SetPosition(position);
    object.SetForward(parent.forward());
    // Parenting comes last so that position and facing are set in world terms beforehand.
    object.SetParent(&parent);
}

void AtUnder(engine::Transform& object, glm::vec3 position, glm::quat rotation,
             engine::Transform& parent) {
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetParent(&parent);
}

}  // namespace Tavo::Corrin::PoolPlacement
