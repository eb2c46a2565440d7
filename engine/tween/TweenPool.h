#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Storage for tween records, each a state (what every frame reads) and the rest of the
// record. They live in fixed chunks, so a reference stays valid while callbacks create more
// tweens; freed records are reused, so steady churn allocates nothing. A slot that is
// retired keeps its contents until FlushRetired: a callback that kills its own tween
// finishes running before its record is cleared.
class TweenPool {
public:
    TweenPool() = default;
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    // A fresh record with a serial never used before in this process.
    [[nodiscard]] uint32_t Acquire();
    [[nodiscard]] TweenState& state(uint32_t index) {
        return chunks_[index / kChunkSize]->states[index % kChunkSize];
    }
    [[nodiscard]] const TweenState& state(uint32_t index) const {
        return chunks_[index / kChunkSize]->states[index % kChunkSize];
    }
    [[nodiscard]] Tween& operator[](uint32_t index) {
        return chunks_[index / kChunkSize]->records[index % kChunkSize];
    }
    [[nodiscard]] const Tween& operator[](uint32_t index) const {
        return chunks_[index / kChunkSize]->records[index % kChunkSize];
    }
    // The state, if `serial` still names its record's current use.
    [[nodiscard]] const TweenState* Resolve(uint32_t index, uint32_t serial) const;
    [[nodiscard]] TweenState* Resolve(uint32_t index, uint32_t serial) {
        return const_cast<TweenState*>(std::as_const(*this).Resolve(index, serial));
    }
    // Ends the record's use at once (handles to it go inert); it is cleared at the next flush.
    void Retire(uint32_t index);
    // Gives a live record its target (none: no target). A transform tween is listed under
    // the transform it writes as well once its target is another object, so that it still
    // dies with that transform. The pool keeps a list of the live records bound to every
    // object, so finding an object's tweens does not look at every tween.
    void SetTarget(uint32_t index, ObjectId target);
    // Appends to `found` the index of every live record bound to `object` that way.
    void CollectBound(Binding binding, ObjectId object, std::vector<uint32_t>& found) const;
    // Clears retired records and makes them available. Only safe when no tween code runs.
    void FlushRetired();
    [[nodiscard]] size_t liveCount() const { return live_; }

private:
    static constexpr uint32_t kChunkSize = 256;

    struct Block {
        std::array<TweenState, kChunkSize> states;
        std::array<Tween, kChunkSize> records;
    };

    [[nodiscard]] TweenLink& LinkOf(uint32_t index, Binding binding) {
        return (*this)[index].links[size_t(binding)];
    }
    void Bind(uint32_t index, Binding binding, ObjectId object);
    void Link(uint32_t index, Binding binding);
    void Unlink(uint32_t index, Binding binding);

    std::vector<std::unique_ptr<Block>> chunks_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> retired_;
    // By binding and the object's index: the first live record of its list, or kNoTween.
    std::array<std::vector<uint32_t>, 2> firstBound_;
    uint32_t size_ = 0;  // slots handed out at least once
    size_t live_ = 0;
};

}  // namespace engine
