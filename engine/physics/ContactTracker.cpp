/*
 * Turns the synced registry into a sorted list of overlapping pairs, merges it with the previous
 * step's list and calls the components' contact hooks for the difference. Detect fills the three
 * queues and Dispatch empties them, so Detect comes first. A contact keeps copies of each
 * collider's id and epoch, and Live compares them before each hook call; that is how a callback
 * that ends a contact stops the calls still due for it.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

void ContactTracker::Detect(ColliderRegistry& registry) {
    found_.clear();
    for (const int slot : registry.moving()) {
        const ColliderRecord& self = registry.record(slot);
        // The tree holds fattened boxes, so these are only candidates; Qualifies makes the exact
        // test.
        registry.Query(self.shape.aabb(), candidates_);
        for (const ColliderRecord* other : candidates_) {
            if (other != &self && Qualifies(self, *other)) {
                found_.push_back(MakeContact(self, *other));
            }
        }
    }
    // Pairs arrive in the order of the searches, not of creation, and the merge in Compare needs
    // them sorted.
    std::sort(found_.begin(), found_.end(), Before);
    Compare();
    // Only after Compare, which still reads contacts_ as the previous step. The swap also keeps
    // both buffers for reuse.
    contacts_.swap(found_);
}

bool ContactTracker::Qualifies(const ColliderRecord& self, const ColliderRecord& other) {
    // self needs no such check: Sync leaves movers with detection off out of moving().
    if (!ColliderRegistry::DetectsCollisions(other)) {
        return false;
    }
    // With movers of order 3 and 7, the search from 3 accepts 7 and the search from 7 rejects 3. A
    // still collider passes whatever its order, as it never searches itself.
    if (other.moving && other.order < self.order) {
        return false;  // both move: the earlier one's search reports the pair
    }
    if (!self.collider->isTrigger() && !other.collider->isTrigger()) {
        return false;
    }
    return !ColliderRegistry::SameMover(self, other) && self.shape.Overlaps(other.shape);
}

// The pair comes out the same whichever side searched, so it can be matched between steps: a mover
// of order 9 that finds a still trigger of order 4 gives (4, 9).
ContactTracker::Contact ContactTracker::MakeContact(const ColliderRecord& a,
                                                    const ColliderRecord& b) {
    const auto side = [](const ColliderRecord& r) {
        return Side{r.collider, r.collider->id(), r.collider->contactEpoch_, r.order};
    };
    return a.order < b.order ? Contact{side(a), side(b)} : Contact{side(b), side(a)};
}

bool ContactTracker::Before(const Contact& a, const Contact& b) {
    if (a.first.order != b.first.order) {
        return a.first.order < b.first.order;
    }
    return a.second.order < b.second.order;
}

void ContactTracker::Compare() {
    // Both lists are sorted: one merge pass splits them into ended, started and stayed.
    ended_.clear();
    started_.clear();
    stayed_.clear();
    // None of the three can outgrow both lists together: sized with them, they grow only
    // when the number of contacts reaches a new high, not on a later step with more starts.
    const size_t most = contacts_.capacity() + found_.capacity();
    for (std::vector<Contact>* list : {&ended_, &started_, &stayed_}) {
        list->reserve(most);
    }
    size_t before = 0;
    size_t now = 0;
    while (before < contacts_.size() || now < found_.size()) {
        // Last step (1,2), (1,5) and now (1,5), (3,4): (1,2) ended, (1,5) stayed, (3,4) started.
        if (now == found_.size() ||
            (before < contacts_.size() && Before(contacts_[before], found_[now]))) {
            ended_.push_back(contacts_[before++]);
        } else if (before == contacts_.size() || Before(found_[now], contacts_[before])) {
            started_.push_back(found_[now++]);
        } else {
            stayed_.push_back(found_[now++]);
            ++before;
        }
    }
}

void ContactTracker::Dispatch(ColliderRegistry& registry) {
    Deliver(registry, ended_, &Component::OnContactEnd);
    Deliver(registry, started_, &Component::OnContactStart);
    Deliver(registry, stayed_, &Component::OnContactStay);
    ended_.clear();
    started_.clear();
    stayed_.clear();
}

// Touches only contacts_. Calls already queued are stopped by the epoch that
// PhysicsWorld::EndContactsOf raises beforehand.
void ContactTracker::Forget(const Collider& collider) {
    std::erase_if(contacts_, [&](const Contact& c) {
        return c.first.collider == &collider || c.second.collider == &collider;
    });
}

void ContactTracker::Deliver(ColliderRegistry& registry, const std::vector<Contact>& contacts,
                             Hook hook) {
    // Indexes: callbacks never touch these lists, but they may switch colliders off, which
    // the liveness checks catch.
    for (size_t i = 0; i < contacts.size(); ++i) {
        const Contact& contact = contacts[i];
        DeliverSide(registry, contact, contact.first, contact.second, hook);
        DeliverSide(registry, contact, contact.second, contact.first, hook);
    }
}

void ContactTracker::DeliverSide(ColliderRegistry& registry, const Contact& contact,
                                 const Side& self, const Side& other, Hook hook) {
    if (!Live(registry, contact)) {
        return;
    }
    SceneObject& object = self.collider->sceneObject();
    if (!DeliverTo(registry, object, contact, *other.collider, hook)) {
        return;
    }
    // A collider of a body on an ancestor reports to the body's object as well.
    const PhysicsBody* body = registry.record(*self.collider).body;
    // The record is looked up after the first round of hooks, which may have changed the body.
    // DeliverTo returned true, so the collider still has a slot. Without the object comparison, a
    // body on the collider's own object would hear twice.
    if (body && &body->sceneObject() != &object) {
        DeliverTo(registry, body->sceneObject(), contact, *other.collider, hook);
    }
}

bool ContactTracker::DeliverTo(ColliderRegistry& registry, SceneObject& object,
                               const Contact& contact, Collider& other, Hook hook) {
    // Indexes: a callback may add components to the object.
    for (size_t i = 0; i < object.components().size(); ++i) {
        if (!Live(registry, contact)) {
            return false;
        }
        Component& component = *object.components()[i];
        if (component.isActiveAndEnabled()) {
            (component.*hook)(other);
        }
    }
    // The loop checks before each call, so the last hook's effect is seen only here.
    return Live(registry, contact);
}

bool ContactTracker::Live(ColliderRegistry& registry, const Contact& contact) {
    return Live(registry, contact.first) && Live(registry, contact.second);
}

// The order matters: the id is resolved before the pointer is followed, and the slot is checked
// before record() uses it. The epoch catches a collider removed and added again since the contact
// was found, which has a valid slot but a higher epoch.
bool ContactTracker::Live(ColliderRegistry& registry, const Side& side) {
    const Collider* collider = side.collider;
    return Object::Resolve(side.id) == collider && collider->slot_ >= 0 &&
           collider->contactEpoch_ == side.epoch &&
           ColliderRegistry::DetectsCollisions(registry.record(*collider));
}

}  // namespace engine
