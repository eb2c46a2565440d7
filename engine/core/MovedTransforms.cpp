#include "engine/core/MovedTransforms.h"

#include <cassert>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {

void MovedTransforms::Watch(Transform& transform) {
    assert(transform.watcher_ == nullptr || transform.watcher_ == this);
    transform.watcher_ = this;
    if (transform.watchCount_++ == 0) {
        // Room for every watched transform to move in one frame, made now rather than in the
        // frame that first moves that many.
        ++watched_;
        if (moved_.capacity() < watched_) {
            moved_.reserve(2 * watched_);
        }
    }
}

void MovedTransforms::Unwatch(Transform& transform) {
    assert(transform.watcher_ == this && transform.watchCount_ > 0);
    if (--transform.watchCount_ == 0) {
        --watched_;
        Unlist(transform);
        transform.watcher_ = nullptr;
    }
}

void MovedTransforms::Moved(Transform& transform) {
    if (transform.movedSlot_ >= 0) {
        return;
    }
    // Transforms that stop and start being watched within a frame leave holes: a full list
    // closes them rather than grow, and grows only when it holds more than the watched ones.
    if (moved_.size() == moved_.capacity() && holes_ > 0 && !draining_) {
        CloseHoles();
    }
    transform.movedSlot_ = static_cast<int>(moved_.size());
    moved_.push_back(&transform);
}

void MovedTransforms::Unlist(Transform& transform) {
    if (transform.movedSlot_ >= 0) {
        moved_[static_cast<size_t>(transform.movedSlot_)] = nullptr;
        transform.movedSlot_ = -1;
        ++holes_;
    }
}

void MovedTransforms::CloseHoles() {
    std::erase(moved_, nullptr);
    for (size_t i = 0; i < moved_.size(); ++i) {
        moved_[i]->movedSlot_ = static_cast<int>(i);
    }
    holes_ = 0;
}

Transform* MovedTransforms::Take(size_t index) {
    Transform* t = moved_[index];
    if (t) {
        t->movedSlot_ = -1;
    }
    return t;
}

}  // namespace engine
