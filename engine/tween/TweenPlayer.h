#pragma once

#include <cstdint>

namespace engine {

class TweenPool;
struct TweenState;

// Moves tweens and sequences through time: reads start values when a tween starts, writes
// its value for a position, runs its callbacks, and drives the steps of sequences. Plain
// moves and scales are written from their state alone; the rest of a record is read only
// for what needs it.
class TweenPlayer {
public:
    enum class KillMode { WithCallbacks, Silent };

    explicit TweenPlayer(TweenPool& pool) : pool_(pool) {}

    // Brings the tween to `position` seconds since it began playing, delay included.
    // Without callbacks nothing but the value changes (used when a sequence rewinds).
    void Seek(uint32_t index, double position, bool callbacks = true);
    // Jumps to the end state and runs OnComplete. A tween that loops for ever ends with its
    // current round, on the round's end value.
    void Complete(uint32_t index);
    // Kills the tween and, for a sequence, its steps. OnKill runs unless silent.
    void Kill(uint32_t index, KillMode mode);

private:
    struct Round {
        int64_t index;
        float progress;
    };

    [[nodiscard]] static Round RoundAt(const TweenState& state, double played);
    // Reads the start values and settles how the tween writes.
    void Start(uint32_t index);
    // Writes the value (or moves the steps) at linear progress t of the round.
    void Play(uint32_t index, float t, int64_t round, bool callbacks);
    // The end of a frame in which the tween moved: OnUpdate, then OnComplete when it ended.
    void Finish(uint32_t index, bool callbacks);
    void MoveSequence(uint32_t index, int64_t round, double time, bool callbacks);
    // Brings the steps from sequence time `from` to `to`, in time order or, going back, in
    // reverse, so that the step that plays last decides a shared value.
    void MoveSteps(uint32_t index, double from, double to, bool callbacks);
    void RewindSteps(uint32_t index);

    TweenPool& pool_;
};

}  // namespace engine
