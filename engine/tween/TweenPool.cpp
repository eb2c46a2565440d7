/*
 * Hands out tween slots, takes them back in two stages, and keeps doubly linked lists that lead
 * from an object to the tweens bound to it. Acquire stamps a slot with a new serial, and Resolve
 * accepts a handle while that serial still matches. Retire unlinks the slot and zeroes its serial
 * at once, but the slot reaches the free list when FlushRetired runs. The links sit in the records
 * and name each other by slot index, so binding and unbinding need no search.
 */
#include "engine/tween/TweenPool.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// Serials are unique across every pool, so a handle kept from one world never names a
// tween of the next.
uint32_t NextSerial() {
    static uint32_t serial = 0;
    // Zero marks a slot out of use, so the count skips it when it wraps.
    if (++serial == 0) {
        serial = 1;
    }
    return serial;
}

constexpr Binding kBindings[] = {Binding::Target, Binding::Subject};

}  // namespace

uint32_t TweenPool::Acquire() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = size_++;
        // With chunks of 256, slot 256 is the first to need a second one: 256 / 256 = 1 equals the
        // chunk count.
        if (index / kChunkSize >= chunks_.size()) {
            chunks_.push_back(std::make_unique<Block>());
            for (Tween& tween : chunks_.back()->records) {
                tween.value.path.Reserve();
            }
        }
    }
    state(index).serial = NextSerial();
    ++live_;
    return index;
}

const TweenState* TweenPool::Resolve(uint32_t index, uint32_t serial) const {
    if (serial == 0 || index >= size_) {
        return nullptr;
    }
    const TweenState& found = state(index);
    return found.serial == serial ? &found : nullptr;
}

void TweenPool::Retire(uint32_t index) {
    TweenState& retired = state(index);
    // A second call must stop here: unlinking again would take the record for the head of its list
    // and set the head to kNoTween, losing the tweens still listed.
    if (retired.serial == 0) {
        return;
    }
    for (Binding binding : kBindings) {
        Unlink(index, binding);
    }
    retired.serial = 0;
    --live_;
    retired_.push_back(index);
}

void TweenPool::SetTarget(uint32_t index, ObjectId target) {
    Bind(index, Binding::Target, target);
    const Transform* subject = state(index).subject;
    // Reads the subject, so that must be set before the target. The second link is made once and
    // stays through later changes of target.
    if (subject && subject->id() != target &&
        LinkOf(index, Binding::Subject).object.generation == 0) {
        Bind(index, Binding::Subject, subject->id());
    }
}

void TweenPool::Bind(uint32_t index, Binding binding, ObjectId object) {
    Unlink(index, binding);
    LinkOf(index, binding).object = object;
    Link(index, binding);
}

void TweenPool::CollectBound(Binding binding, ObjectId object, std::vector<uint32_t>& found) const {
    const std::vector<uint32_t>& first = firstBound_[size_t(binding)];
    if (object.generation == 0 || object.index >= first.size()) {
        return;
    }
    for (uint32_t i = first[object.index]; i != kNoTween;) {
        const TweenLink& link = (*this)[i].links[size_t(binding)];
        // The list is shared by ids with the same index, so entries of another generation are
        // passed over.
        if (link.object == object) {
            found.push_back(i);
        }
        i = link.next;
    }
}

void TweenPool::Link(uint32_t index, Binding binding) {
    TweenLink& link = LinkOf(index, binding);
    if (link.object.generation == 0) {
        return;
    }
    std::vector<uint32_t>& first = firstBound_[size_t(binding)];
    const uint32_t slot = link.object.index;
    if (slot >= first.size()) {
        first.resize(std::max<size_t>(slot + 1, first.size() * 2), kNoTween);
    }
    link.prev = kNoTween;
    link.next = first[slot];
    if (link.next != kNoTween) {
        LinkOf(link.next, binding).prev = index;
    }
    first[slot] = index;
}

void TweenPool::Unlink(uint32_t index, Binding binding) {
    TweenLink& link = LinkOf(index, binding);
    if (link.object.generation == 0) {
        return;
    }
    // No previous link means this record is the head, so the head itself has to move on.
    if (link.prev != kNoTween) {
        LinkOf(link.prev, binding).next = link.next;
    } else {
        firstBound_[size_t(binding)][link.object.index] = link.next;
    }
    if (link.next != kNoTween) {
        LinkOf(link.next, binding).prev = link.prev;
    }
    link.prev = kNoTween;
    link.next = kNoTween;
}

void TweenPool::FlushRetired() {
    for (uint32_t index : retired_) {
        state(index) = TweenState{};
        (*this)[index].Reset();
        free_.push_back(index);
    }
    retired_.clear();
}

}  // namespace engine
