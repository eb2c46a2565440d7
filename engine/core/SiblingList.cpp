/*
 * Keeps transforms in order, each storing its own place so that removal needs no search. Remove
 * leaves a null hole; Compact closes the holes and renumbers, and runs before reads, before
 * inserts and on some adds.
 */
#include "engine/core/SiblingList.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void SiblingList::Add(Transform& t) {
    // A full list closes its holes rather than grow.
    if (holes_ > 0 && (holes_ * 2 >= items_.size() || items_.size() == items_.capacity())) {
        // With 10 places, 5 holes trigger this; 4 do so only when the storage is full.
        Compact();
    }
    t.siblingSlot_ = static_cast<int>(items_.size());
    items_.push_back(&t);
}

void SiblingList::Insert(Transform& t, size_t index) {
    // The index counts transforms, not places, so holes must go first.
    Compact();
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), &t);
    for (size_t i = index; i < items_.size(); ++i) {
        items_[i]->siblingSlot_ = static_cast<int>(i);
    }
}

void SiblingList::Remove(Transform& t) {
    // The place must hold t itself, which rules out a transform on another list.
    const int slot = t.siblingSlot_;
    if (slot < 0 || static_cast<size_t>(slot) >= items_.size() ||
        items_[static_cast<size_t>(slot)] != &t) {
        return;
    }
    items_[static_cast<size_t>(slot)] = nullptr;
    t.siblingSlot_ = -1;
    ++holes_;
}

void SiblingList::Clear() {
    items_.clear();
    holes_ = 0;
}

const std::vector<Transform*>& SiblingList::items() const {
    Compact();
    return items_;
}

size_t SiblingList::IndexOf(const Transform& t) const {
    Compact();
    // Valid only for a transform on this list.
    return static_cast<size_t>(t.siblingSlot_);
}

void SiblingList::Compact() const {
    if (holes_ == 0) {
        return;
    }
    std::erase(items_, nullptr);
    for (size_t i = 0; i < items_.size(); ++i) {
        items_[i]->siblingSlot_ = static_cast<int>(i);
    }
    holes_ = 0;
}

}  // namespace engine
