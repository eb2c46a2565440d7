/*
 * Reports the body's enabling, disabling and loss of detection to the PhysicsWorld. Switching
 * detection on only sets the flag, which the registry reads through DetectsCollisions.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void PhysicsBody::SetDetectCollisions(bool detectCollisions) {
    if (detectCollisions_ == detectCollisions) {
        return;
    }
    detectCollisions_ = detectCollisions;
    if (!detectCollisions) {
        // With no physics world there are no contacts to end.
        if (auto* physics = sceneObject().world().FindSystem<PhysicsWorld>()) {
            physics->EndContactsOf(*this);
        }
    }
}

void PhysicsBody::OnEnable() {
    sceneObject().world().System<PhysicsWorld>().BodyAdded(*this);
}

void PhysicsBody::OnDisable() {
    if (auto* physics = sceneObject().world().FindSystem<PhysicsWorld>()) {
        physics->BodyRemoved(*this);
    }
}

}  // namespace engine
