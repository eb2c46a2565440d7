/*
 * Runs the collider registry and the contact tracker as one physics step, and answers overlap, ray
 * and push queries from the same records. A step syncs, detects and dispatches in that order, as
 * each stage reads what the one before left. Between steps, colliders and bodies report their
 * changes here, and contacts are ended before the registry lets go of a collider or its body. The
 * queries share candidates_, whose pointers into the registry's records hold only until a collider
 * is added or removed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderRegistry.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/FootprintRaycast.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

// Corners and crowded places need a few rounds of pushing apart.
constexpr int kPushRounds = 4;

b2AABB BoundsOf(glm::vec2 center, float radius) {
    b2AABB box;
    box.lowerBound = {center.x - radius, center.y - radius};
    box.upperBound = {center.x + radius, center.y + radius};
    return box;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : registry_(std::make_unique<ColliderRegistry>()),
      contacts_(std::make_unique<ContactTracker>()) {}

// Defined here because the header only declares the registry and tracker, and unique_ptr needs the
// full types to delete them.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnPhysicsStep(World& /*world*/) {
    registry_->Sync();
    contacts_->Detect(*registry_);
    contacts_->Dispatch(*registry_);
}

void PhysicsWorld::SyncTransforms() {
    registry_->Sync();
}

void PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, std::vector<Collider*>& results) {
    results.clear();
    PlaneShape ball;
    ColliderFootprint footprint;
    footprint.center = {center.x, center.z};
    footprint.radius = radius;
    // The ball is tested as a ground outline with a height interval, the form the records use:
    // center.y 2 and radius 0.5 give heights 1.5 to 2.5.
    footprint.minY = center.y - radius;
    footprint.maxY = center.y + radius;
    ball.Set(footprint);
    registry_->Query(ball.aabb(), candidates_);
    for (const ColliderRecord* record : candidates_) {
        if (ColliderRegistry::DetectsCollisions(*record) && ball.Overlaps(record->shape)) {
            results.push_back(record->collider);
        }
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    bool found = false;
    // Walks all records instead of the tree, because the tree and the stored shapes date from the
    // last refresh while footprint() is asked afresh.
    for (size_t slot = 0; slot < registry_->size(); ++slot) {
        const ColliderRecord& record = registry_->record(static_cast<int>(slot));
        if (!ColliderRegistry::DetectsCollisions(record)) {
            continue;
        }
        const std::optional<float> distance =
            RaycastFootprint(record.collider->footprint(), ray, maxDistance);
        // hit doubles as the best so far and is read only once found is set, so the caller's old
        // values play no part.
        if (distance && (!found || *distance < hit.distance)) {
            hit = {ray.GetPoint(*distance), *distance, record.collider};
            found = true;
        }
    }
    return found;
}

size_t PhysicsWorld::colliderCount() const {
    return registry_->size();
}

size_t PhysicsWorld::contactCount() const {
    return contacts_->count();
}

void PhysicsWorld::Add(Collider& collider) {
    registry_->Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    EndContactsOf(collider);
    registry_->Remove(collider);
}

// The collider must have been added, since record() looks it up by its slot.
void PhysicsWorld::ShapeChanged(const Collider& collider) {
    registry_->Refresh(registry_->record(collider));
}

void PhysicsWorld::BodyAdded(const PhysicsBody& body) {
    ReattachTree(body.sceneObject());
}

// Goes through the whole subtree without stopping at nested bodies; Reattach asks each collider
// for its own body. Colliders without a slot have no record to update.
void PhysicsWorld::ReattachTree(const SceneObject& object) {
    for (const auto& component : object.components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider && collider->slot_ >= 0) {
            registry_->Reattach(registry_->record(*collider));
        }
    }
    for (const Transform* child : object.transform().children()) {
        ReattachTree(child->sceneObject());
    }
}

// Reattach changes the record's body and the list of movers but never the list of records, so it
// can run inside the walk over them.
void PhysicsWorld::BodyRemoved(const PhysicsBody& body) {
    registry_->ForEachAttachedTo(body, [&](ColliderRecord& record) {
        EndContactsOf(*record.collider);
        registry_->Reattach(record);  // to a body further up, if there is one
    });
}

void PhysicsWorld::EndContactsOf(const PhysicsBody& body) {
    registry_->ForEachAttachedTo(body,
                                 [&](ColliderRecord& record) { EndContactsOf(*record.collider); });
}

// Two steps for two places: the new epoch makes callbacks already queued stale, and Forget drops
// the pairs from the list that the next Detect compares with, so no end is reported later.
void PhysicsWorld::EndContactsOf(Collider& collider) {
    ++collider.contactEpoch_;
    contacts_->Forget(collider);
}

bool PhysicsWorld::PushOutOfSolids(const CharacterController& mover, glm::vec2& center,
                                   float radius, float minY, float maxY) {
    if (mover.slot_ < 0) {
        return false;  // not taking part yet: nothing to push against
    }
    const ColliderRecord& self = registry_->record(mover);
    b2CircleShape circle;
    circle.m_radius = radius;
    bool pushed = false;
    for (int round = 0; round < kPushRounds; ++round) {
        // Searched again each round, as the last pushes moved the center and may have brought it
        // up against other solids.
        registry_->Query(BoundsOf(center, radius), candidates_);
        bool moved = false;
        for (const ColliderRecord* solid : candidates_) {
            if (solid == &self || solid->collider->isTrigger() ||
                !ColliderRegistry::DetectsCollisions(*solid) ||
                ColliderRegistry::SameMover(self, *solid)) {
                continue;
            }
            // Strictly overlapping heights: a slab whose top is the floor does not block.
            if (solid->shape.maxY() <= minY || solid->shape.minY() >= maxY) {
                continue;
            }
            // The transform carries the center while the circle stays at its local origin, so one
            // circle serves all rounds.
            const b2Vec2 push =
                solid->shape.PushOut(circle, b2Transform({center.x, center.y}, b2Rot(0.0f)));
            // Applied at once, so the next solid in this round is tested against the corrected
            // center.
            if (push.x != 0.0f || push.y != 0.0f) {
                center += glm::vec2(push.x, push.y);
                moved = true;
            }
        }
        // A round without a push means nothing overlaps any more. When the rounds run out first,
        // some overlap may remain.
        if (!moved) {
            break;
        }
        pushed = true;
    }
    return pushed;
}

}  // namespace engine
