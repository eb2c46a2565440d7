#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/ColliderFootprint.h"

namespace engine {

class PhysicsBody;
class PhysicsWorld;

// A shape on a scene object that takes part in trigger contacts and blocks character
// controllers (see PhysicsWorld for the contact rules).
//
// A collider takes part while it is enabled on an active object. Switching it off, or
// deactivating its object, ends its contacts at once and without OnContactEnd on either
// side; switching it on again starts them afresh on the next physics step.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // A trigger reports contacts and never blocks a character controller; a solid collider
    // blocks controllers and reports contacts only with triggers.
    [[nodiscard]] bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }

    // The enabled PhysicsBody on this object or its nearest ancestor, or nullptr.
    [[nodiscard]] PhysicsBody* attachedBody() const;

    // What the collider covers now, from its transform and shape settings.
    [[nodiscard]] virtual ColliderFootprint footprint() const = 0;

    // Orders colliders by creation; contacts and query results follow this order.
    [[nodiscard]] uint64_t creationOrder() const { return creationOrder_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shape setters call this so the physics world picks up the new shape.
    void ShapeChanged();

private:
    friend class ColliderRegistry;
    friend class ContactTracker;
    friend class PhysicsWorld;

    uint64_t creationOrder_;
    int slot_ = -1;              // index in the physics world's registry while taking part
    uint32_t contactEpoch_ = 0;  // goes up whenever its contacts end without callbacks
    bool isTrigger_ = false;
};

}  // namespace engine
