#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Collider;
class Component;
class SceneObject;
class ColliderRegistry;
struct ColliderRecord;

// Finds the trigger contacts of each physics step, compares them with the previous step's
// and delivers the start, stay and end callbacks. Engine-internal; PhysicsWorld states the
// rules.
class ContactTracker {
public:
    // Finds this step's contacts (the registry is synced) and queues their callbacks.
    void Detect(ColliderRegistry& registry);
    // Delivers the queued callbacks: every end, then every start, then every stay.
    void Dispatch(ColliderRegistry& registry);
    // Ends the collider's contacts without callbacks.
    void Forget(const Collider& collider);

    [[nodiscard]] size_t count() const { return contacts_.size(); }

private:
    // One collider of a contact as it was when the contact was found; a callback that
    // switches the collider off (or its body's detection) makes the side stale.
    struct Side {
        Collider* collider;
        ObjectId id;
        uint32_t epoch;
        uint64_t order;
    };
    struct Contact {
        Side first;  // the earlier created collider
        Side second;
    };
    using Hook = void (Component::*)(Collider&);

    [[nodiscard]] static bool Qualifies(const ColliderRecord& self, const ColliderRecord& other);
    [[nodiscard]] static Contact MakeContact(const ColliderRecord& a, const ColliderRecord& b);
    [[nodiscard]] static bool Before(const Contact& a, const Contact& b);
    void Compare();
    void Deliver(ColliderRegistry& registry, const std::vector<Contact>& contacts, Hook hook);
    void DeliverSide(ColliderRegistry& registry, const Contact& contact, const Side& self,
                     const Side& other, Hook hook);
    bool DeliverTo(ColliderRegistry& registry, SceneObject& object, const Contact& contact,
                   Collider& other, Hook hook);
    [[nodiscard]] static bool Live(ColliderRegistry& registry, const Contact& contact);
    [[nodiscard]] static bool Live(ColliderRegistry& registry, const Side& side);

    std::vector<Contact> contacts_;  // as of the last Detect, sorted
    std::vector<Contact> found_;
    std::vector<Contact> ended_;
    std::vector<Contact> started_;
    std::vector<Contact> stayed_;
    std::vector<ColliderRecord*> candidates_;
};

}  // namespace engine
