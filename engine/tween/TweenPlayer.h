#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/tween/TweenPool.h"

namespace engine {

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
    // Inlined: every frame runs it for every tween.
    [[gnu::always_inline]] void Seek(uint32_t index, double position, bool callbacks = true);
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
    // A plain lerp of a position or scale, eased by a preset: written from the state alone.
    [[nodiscard]] static bool WritesFromState(const TweenState& state) {
        return WritesDirectly(state) && !state.easeInRecord;
    }
    [[nodiscard]] static bool WritesDirectly(const TweenState& state) {
        // Incremental rounds add an offset that only the record knows.
        return state.write != DirectWrite::None && state.loopType != LoopType::Incremental;
    }
    static void WriteDirect(const TweenState& state, float eased);
    // Reads the start values and settles how the tween writes.
    void Start(uint32_t index);
    // Writes the value (or moves the steps) at linear progress t of the round with what the
    // record holds; false when a callback killed the tween meanwhile.
    bool PlayFromRecord(uint32_t index, float t, int64_t round, bool callbacks);
    // The end of a frame in which the tween moved: OnUpdate, then OnComplete when it ended.
    void Finish(uint32_t index, bool callbacks);
    void MoveSequence(uint32_t index, int64_t round, double time, bool callbacks);
    // Brings the steps from sequence time `from` to `to`, in time order or, going back, in
    // reverse, so that the step that plays last decides a shared value.
    void MoveSteps(uint32_t index, double from, double to, bool callbacks);
    void RewindSteps(uint32_t index);

    TweenPool& pool_;
};

inline TweenPlayer::Round TweenPlayer::RoundAt(const TweenState& state, double played) {
    if (state.duration <= 0.0f) {
        return {std::max(state.loops, 1) - 1, 1.0f};
    }
    const double rounds = played / double(state.duration);
    const auto index = int64_t(rounds);  // played is never negative: this is the floor
    if (!state.infinite() && index >= state.loops) {
        return {std::max(state.loops, 1) - 1, 1.0f};
    }
    return {index, float(rounds - double(index))};
}

inline void TweenPlayer::WriteDirect(const TweenState& state, float eased) {
    // mix() lands on the end value exactly at t = 1.
    const glm::vec3 value = glm::mix(state.start, state.end, eased);
    switch (state.write) {
        case DirectWrite::Position:
            state.subject->SetPosition(value);
            return;
        case DirectWrite::LocalPosition:
            state.subject->SetLocalPosition(value);
            return;
        case DirectWrite::LocalScale:
            state.subject->SetLocalScale(value);
            return;
        case DirectWrite::None:
            return;
    }
}

inline void TweenPlayer::Seek(uint32_t index, double position, bool callbacks) {
    TweenState& state = pool_.state(index);
    const double span = state.Span();
    state.position = std::clamp(position, 0.0, span);
    if (!state.started) {
        if (state.position < state.delay) {
            return;
        }
        Start(index);
    }
    const Round round = RoundAt(state, std::max(0.0, state.position - double(state.delay)));
    const bool backward = state.loopType == LoopType::Yoyo && (round.index & 1) != 0;
    const float t = backward ? 1.0f - round.progress : round.progress;
    if (WritesFromState(state)) {
        WriteDirect(state, EaseValue(state.ease, t));
        // Nothing ran meanwhile, so the span still holds: Finish has nothing to do.
        if (state.position < span && !state.complete && !state.hasOnUpdate) {
            return;
        }
    } else if (!PlayFromRecord(index, t, round.index, callbacks)) {
        return;  // a step's callback killed the sequence
    }
    Finish(index, callbacks);
}

}  // namespace engine
