#include "engine/tween/TweenPool.h"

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
    tween.serial = 0;
    --live_;
    retired_.push_back(index);
}

void TweenPool::FlushRetired() {
    for (uint32_t index : retired_) {
        (*this)[index].Reset();
        free_.push_back(index);
    }
    retired_.clear();
}

}  // namespace engine
