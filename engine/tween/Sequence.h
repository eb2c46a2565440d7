#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

// A tween made of steps on one timeline: tweens placed one after another (Append), beside
// the previous one (Join) or at a time (Insert), pauses and callbacks. It loops, eases
// (linear by default), pauses and is killed like any tween; killing it kills its steps.
// Build it fully before its first frame, and configure each tween before adding it: a step
// is placed by the duration, delay and loops it has then. A tween that loops for ever plays
// once as a step; per-tween time scales of steps are ignored. Incremental loops of a
// sequence restart.
class Sequence : public TweenHandle {
public:
    Sequence() = default;

    Sequence& Append(TweenHandle tween);
    Sequence& Join(TweenHandle tween);
    Sequence& Insert(float atTime, TweenHandle tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

private:
    friend class Tweens;

    explicit Sequence(TweenHandle handle) : TweenHandle(handle) {}

    // The sequence's record while steps may still be added, else nullptr (with a warning).
    [[nodiscard]] TweenState* Editable() const;
    void AddStep(float start, TweenHandle tween);
    void AddCallback(float start, std::function<void()> callback);
};

}  // namespace engine
