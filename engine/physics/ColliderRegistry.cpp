#include "engine/physics/ColliderRegistry.h"

#include <algorithm>
#include <cassert>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

struct QueryCollector {
    const b2DynamicTree& tree;
    std::vector<ColliderRecord*>& found;
    ColliderRegistry& registry;

    bool QueryCallback(int32 proxy) {
        const auto* collider = static_cast<const Collider*>(tree.GetUserData(proxy));
        found.push_back(&registry.record(*collider));
        return true;
    }
};

// The tree stretches a moved collider's box ahead by a few times its move, so that a steady
// walker is not re-filed every step. A jump (a note placed on a field from its pool, a warp)
// is no walk to predict: stretched by it, the box would span the map and turn up in every
// search. Moves are capped to a few steps of a runner.
constexpr float kMaxPredictedMove = 0.5f;

b2Vec2 PredictedMove(b2Vec2 move) {
    const float length = move.Length();
    return length <= kMaxPredictedMove ? move : (kMaxPredictedMove / length) * move;
}

const void* MoverOf(const ColliderRecord& record) {
    return record.body ? static_cast<const void*>(record.body)
                       : static_cast<const void*>(record.controller);
}

}  // namespace

ColliderRegistry::~ColliderRegistry() {
    for (const ColliderRecord& record : records_) {
        moved_.Unwatch(record.collider->transform());
    }
}

void ColliderRegistry::Add(Collider& collider) {
    assert(collider.slot_ < 0);
    collider.slot_ = static_cast<int>(records_.size());
    ColliderRecord& record = records_.emplace_back();
    record.collider = &collider;
    record.transform = &collider.transform();
    record.controller = dynamic_cast<CharacterController*>(&collider);
    record.order = collider.creationOrder();
    moved_.Watch(collider.transform());
    Refresh(record);
}

void ColliderRegistry::Remove(Collider& collider) {
    assert(collider.slot_ >= 0);
    const auto slot = static_cast<size_t>(collider.slot_);
    moved_.Unwatch(collider.transform());
    if (records_[slot].moving) {
        std::erase(movers_, &collider);
    }
    tree_.DestroyProxy(records_[slot].proxy);
    if (slot + 1 != records_.size()) {
        records_[slot] = std::move(records_.back());
        records_[slot].collider->slot_ = static_cast<int>(slot);
    }
    records_.pop_back();
    collider.slot_ = -1;
}

ColliderRecord& ColliderRegistry::record(const Collider& collider) {
    assert(collider.slot_ >= 0);
    return records_[static_cast<size_t>(collider.slot_)];
}

void ColliderRegistry::Sync() {
    moved_.Drain([this](const Transform& transform) { RefreshCollidersOn(transform); });
    moving_.clear();
    for (const Collider* mover : movers_) {
        if (DetectsCollisions(record(*mover))) {
            moving_.push_back(mover->slot_);
        }
    }
}

void ColliderRegistry::RefreshCollidersOn(const Transform& transform) {
    for (const auto& component : transform.sceneObject().components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (collider && collider->slot_ >= 0) {
            ColliderRecord& r = record(*collider);
            if (r.transform->changeCount() != r.seenChange) {
                Refresh(r);
            }
        }
    }
}

void ColliderRegistry::Refresh(ColliderRecord& record) {
    // The count first, then the world matrix (footprint reads it), as the count asks.
    record.seenChange = record.transform->changeCount();
    const b2Vec2 before = record.shape.placement().p;
    record.shape.Set(record.collider->footprint());
    // A changed transform may mean a new parent, so the attached body may differ too.
    Reattach(record);
    if (record.proxy == b2_nullNode) {
        record.proxy = tree_.CreateProxy(record.shape.aabb(), record.collider);
    } else {
        tree_.MoveProxy(record.proxy, record.shape.aabb(),
                        PredictedMove(record.shape.placement().p - before));
    }
}

void ColliderRegistry::Reattach(ColliderRecord& record) {
    record.body = record.collider->attachedBody();
    const bool moving = record.body != nullptr || record.controller != nullptr;
    if (moving != record.moving) {
        record.moving = moving;
        if (moving) {
            movers_.push_back(record.collider);
        } else {
            std::erase(movers_, record.collider);
        }
    }
}

void ColliderRegistry::Query(const b2AABB& box, std::vector<ColliderRecord*>& found) {
    found.clear();
    QueryCollector collector{tree_, found, *this};
    tree_.Query(&collector, box);
    std::sort(found.begin(), found.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->order < b->order; });
}

bool ColliderRegistry::DetectsCollisions(const ColliderRecord& record) {
    return (record.body == nullptr || record.body->detectCollisions()) &&
           (record.controller == nullptr || record.controller->detectCollisions());
}

bool ColliderRegistry::SameMover(const ColliderRecord& a, const ColliderRecord& b) {
    const void* mover = MoverOf(a);
    return mover != nullptr && mover == MoverOf(b);
}

}  // namespace engine
