#include "engine/tween/TweenPool.h"

#include <algorithm>

namespace engine {
namespace {

// Serials are unique across every pool, so a handle kept from one world never names a
// tween of the next.
uint32_t NextSerial() {
    static uint32_t serial = 0;
    if (++serial == 0) {
        serial = 1;
    }
    return serial;
}

}  // namespace

uint32_t TweenPool::Acquire() {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = size_++;
        if (index / kChunkSize >= chunks_.size()) {
            chunks_.push_back(std::make_unique<Block>());
            for (Tween& tween : *chunks_.back()) {
                tween.value.path.Reserve();
            }
        }
    }
    (*this)[index].serial = NextSerial();
    ++live_;
    return index;
}

const Tween* TweenPool::Resolve(uint32_t index, uint32_t serial) const {
    if (serial == 0 || index >= size_) {
        return nullptr;
    }
    const Tween& tween = (*this)[index];
    return tween.serial == serial ? &tween : nullptr;
}

void TweenPool::Retire(uint32_t index) {
    Tween& tween = (*this)[index];
    if (tween.serial == 0) {
        return;
    }
    Unlink(index);
    tween.serial = 0;
    --live_;
    retired_.push_back(index);
}

void TweenPool::SetTarget(uint32_t index, ObjectId target) {
    Unlink(index);
    (*this)[index].target = target;
    Link(index);
}

void TweenPool::CollectTargeting(ObjectId target, std::vector<uint32_t>& found) const {
    if (target.generation == 0 || target.index >= firstOfTarget_.size()) {
        return;
    }
    // Objects that lived at this index before may still have tweens waiting to be killed.
    for (uint32_t i = firstOfTarget_[target.index]; i != kNoTween; i = (*this)[i].nextOfTarget) {
        if ((*this)[i].target == target) {
            found.push_back(i);
        }
    }
}

void TweenPool::Link(uint32_t index) {
    Tween& tween = (*this)[index];
    if (tween.target.generation == 0) {
        return;
    }
    const uint32_t slot = tween.target.index;
    if (slot >= firstOfTarget_.size()) {
        firstOfTarget_.resize(std::max<size_t>(slot + 1, firstOfTarget_.size() * 2), kNoTween);
    }
    tween.prevOfTarget = kNoTween;
    tween.nextOfTarget = firstOfTarget_[slot];
    if (tween.nextOfTarget != kNoTween) {
        (*this)[tween.nextOfTarget].prevOfTarget = index;
    }
    firstOfTarget_[slot] = index;
}

void TweenPool::Unlink(uint32_t index) {
    Tween& tween = (*this)[index];
    if (tween.target.generation == 0) {
        return;
    }
    if (tween.prevOfTarget != kNoTween) {
        (*this)[tween.prevOfTarget].nextOfTarget = tween.nextOfTarget;
    } else {
        firstOfTarget_[tween.target.index] = tween.nextOfTarget;
    }
    if (tween.nextOfTarget != kNoTween) {
        (*this)[tween.nextOfTarget].prevOfTarget = tween.prevOfTarget;
    }
    tween.prevOfTarget = kNoTween;
    tween.nextOfTarget = kNoTween;
}

void TweenPool::FlushRetired() {
    for (uint32_t index : retired_) {
        (*this)[index].Reset();
        free_.push_back(index);
    }
    retired_.clear();
}

}  // namespace engine
