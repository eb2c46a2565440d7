#include "engine/core/MovedTransforms.h"

#include <cassert>

#include "engine/core/Transform.h"

namespace engine {

void MovedTransforms::Watch(Transform& transform) {
    assert(transform.watcher_ == nullptr || transform.watcher_ == this);
    transform.watcher_ = this;
    ++transform.watchCount_;
}

void MovedTransforms::Unwatch(Transform& transform) {
    assert(transform.watcher_ == this && transform.watchCount_ > 0);
    if (--transform.watchCount_ == 0) {
        Unlist(transform);
        transform.watcher_ = nullptr;
    }
}

void MovedTransforms::Moved(Transform& transform) {
    if (transform.movedSlot_ < 0) {
        transform.movedSlot_ = static_cast<int>(moved_.size());
        moved_.push_back(&transform);
    }
}

void MovedTransforms::Unlist(Transform& transform) {
    if (transform.movedSlot_ >= 0) {
        moved_[static_cast<size_t>(transform.movedSlot_)] = nullptr;
        transform.movedSlot_ = -1;
    }
}

Transform* MovedTransforms::Take(size_t index) {
    Transform* t = moved_[index];
    if (t) {
        t->movedSlot_ = -1;
    }
    return t;
}

}  // namespace engine
