#pragma once

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/MovedTransforms.h"
#include "engine/physics/PlaneShape.h"

namespace engine {

class CharacterController;
class Collider;
class PhysicsBody;
class Transform;

// What the physics world keeps of one collider that takes part.
struct ColliderRecord {
    Collider* collider = nullptr;
    const Transform* transform = nullptr;
    CharacterController* controller = nullptr;  // the collider itself, when it is one
    PhysicsBody* body = nullptr;                // attached body as of the last refresh
    uint64_t order = 0;                         // the collider's creation order
    uint32_t seenChange = 0;                    // the transform's change count when read
    int32_t proxy = b2_nullNode;
    bool moving = false;  // has a body or is a character controller
    PlaneShape shape;
};

// The colliders that take part, their current shapes and the broadphase tree of their
// fattened bounds. Engine-internal.
class ColliderRegistry {
public:
    ColliderRegistry() = default;
    ~ColliderRegistry();
    ColliderRegistry(const ColliderRegistry&) = delete;
    ColliderRegistry& operator=(const ColliderRegistry&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Reads the collider's shape and place again.
    void Refresh(ColliderRecord& record);
    // Looks up the collider's attached body again.
    void Reattach(ColliderRecord& record);
    template <class Visit>
    void ForEachAttachedTo(const PhysicsBody& body, Visit visit) {
        for (ColliderRecord& record : records_) {
            if (record.body == &body) {
                visit(record);
            }
        }
    }

    // Refreshes the records whose transforms changed and lists the moving colliders. Only the
    // transforms that moved since the last sync are looked at, so still colliders cost nothing.
    void Sync();
    // Moving colliders that take part, as of the last Sync (record indexes).
    [[nodiscard]] const std::vector<int>& moving() const { return moving_; }

    [[nodiscard]] ColliderRecord& record(int slot) { return records_[static_cast<size_t>(slot)]; }
    [[nodiscard]] ColliderRecord& record(const Collider& collider);
    [[nodiscard]] size_t size() const { return records_.size(); }

    // Colliders whose fattened bounds overlap the box, in creation order.
    void Query(const b2AABB& box, std::vector<ColliderRecord*>& found);

    // Off while its body or its own controller switch says it takes no part in collisions.
    [[nodiscard]] static bool DetectsCollisions(const ColliderRecord& record);
    // Two colliders of one body (or one controller) never touch each other.
    [[nodiscard]] static bool SameMover(const ColliderRecord& a, const ColliderRecord& b);

private:
    void RefreshCollidersOn(const Transform& transform);

    std::vector<ColliderRecord> records_;
    MovedTransforms moved_;          // the transforms of the records
    std::vector<Collider*> movers_;  // the records that have a body or are a controller
    std::vector<int> moving_;
    b2DynamicTree tree_;
};

}  // namespace engine
