#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Storage for tween records. Records live in fixed chunks, so a reference stays valid while
// callbacks create more tweens; freed records are reused, so steady churn allocates nothing.
// A slot that is retired keeps its contents until FlushRetired: a callback that kills its
// own tween finishes running before its record is cleared.
class TweenPool {
public:
    TweenPool() = default;
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    // A fresh record with a serial never used before in this process.
    [[nodiscard]] uint32_t Acquire();
    [[nodiscard]] Tween& operator[](uint32_t index) {
        return (*chunks_[index / kChunkSize])[index % kChunkSize];
    }
    [[nodiscard]] const Tween& operator[](uint32_t index) const {
        return (*chunks_[index / kChunkSize])[index % kChunkSize];
    }
    // The record, if `serial` still names its current use.
    [[nodiscard]] const Tween* Resolve(uint32_t index, uint32_t serial) const;
    [[nodiscard]] Tween* Resolve(uint32_t index, uint32_t serial) {
        return const_cast<Tween*>(std::as_const(*this).Resolve(index, serial));
    }
    // Ends the record's use at once (handles to it go inert); it is cleared at the next flush.
    void Retire(uint32_t index);
    // Gives a live record its target. The pool keeps a list of the live records of every
    // target, so finding a target's tweens does not look at every tween.
    void SetTarget(uint32_t index, ObjectId target);
    // Appends to `found` the index of every live record that targets `target`.
    void CollectTargeting(ObjectId target, std::vector<uint32_t>& found) const;
    // Clears retired records and makes them available. Only safe when no tween code runs.
    void FlushRetired();
    [[nodiscard]] size_t liveCount() const { return live_; }

private:
    static constexpr uint32_t kChunkSize = 256;

    void Link(uint32_t index);
    void Unlink(uint32_t index);
    using Block = std::array<Tween, kChunkSize>;

    std::vector<std::unique_ptr<Block>> chunks_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> retired_;
    // By the target's object index: the first live record of its list, or kNoTween.
    std::vector<uint32_t> firstOfTarget_;
    uint32_t size_ = 0;  // slots handed out at least once
    size_t live_ = 0;
};

}  // namespace engine
