#pragma once

#include <cstdint>

namespace engine {

class TweenPool;
struct Tween;

// Moves tweens and sequences through time: reads start values when a tween starts, writes
// its value for a position, runs its callbacks, and drives the steps of sequences. A tween
// whose target or written transform is gone is killed silently instead of written.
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

    [[nodiscard]] static Round RoundAt(const Tween& tween, double played);
    void MoveSequence(uint32_t index, int64_t round, double time, bool callbacks);
    // Brings the steps from sequence time `from` to `to`, in time order or, going back, in
    // reverse, so that the step that plays last decides a shared value.
    void MoveSteps(uint32_t index, double from, double to, bool callbacks);
    void RewindSteps(uint32_t index);

    TweenPool& pool_;
};

}  // namespace engine
