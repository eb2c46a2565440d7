#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
uint64_t nextCreationOrder = 1;
}

Collider::Collider() : creationOrder_(nextCreationOrder++) {}

Collider::~Collider() = default;

PhysicsBody* Collider::attachedBody() const {
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (const auto& component : t->sceneObject().components()) {
            auto* body = dynamic_cast<PhysicsBody*>(component.get());
            if (body && body->isActiveAndEnabled()) {
                return body;
            }
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    sceneObject().world().System<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    // FindSystem: a world being torn down must not build a new physics world.
    if (auto* physics = sceneObject().world().FindSystem<PhysicsWorld>()) {
        physics->Remove(*this);
    }
}

void Collider::ShapeChanged() {
    if (slot_ < 0) {
        return;  // not taking part: the shape is read when it is switched on
    }
    if (auto* physics = sceneObject().world().FindSystem<PhysicsWorld>()) {
        physics->ShapeChanged(*this);
    }
}

}  // namespace engine
