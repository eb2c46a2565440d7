#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// No record: the end of a record list.
inline constexpr uint32_t kNoTween = std::numeric_limits<uint32_t>::max();

// Where a tween's easing comes from.
enum class EaseSource : uint8_t { Preset, Curve, Function };

// One step of a sequence: a nested tween, or a callback (index 0).
struct SequenceChild {
    uint32_t index = 0;
    uint32_t serial = 0;
    float start = 0.0f;
    bool fired = false;  // a callback passed in the current round
    std::function<void()> callback;
};

// The record of one tween or sequence in the manager's pool. Game code never sees it: it
// holds a TweenHandle. The fields read every frame come first, so the update touches few
// cache lines; callbacks and sequence data sit behind them.
struct Tween {
    uint32_t serial = 0;  // names this use of the slot; 0 while the slot is free
    bool playing = true;
    bool started = false;  // its start values have been read
    bool complete = false;
    bool nested = false;  // a sequence drives it
    bool isSequence = false;
    bool unscaled = false;  // real time instead of game time
    bool autoKill = true;
    bool relative = false;
    bool from = false;
    bool completing = false;  // inside Complete: its callbacks cannot complete it again
    LoopType loopType = LoopType::Restart;
    EaseSource easeSource = EaseSource::Preset;
    Ease ease = Ease::Linear;
    int32_t loops = 1;  // -1: for ever
    float duration = 0.0f;
    float delay = 0.0f;
    float timeScale = 1.0f;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    double position = 0.0;  // seconds played, delay included
    ObjectId target;        // kill/complete by target, and the tween dies with it; set
                            // through TweenPool::SetTarget, which keeps the target's list
    uint32_t prevOfTarget = kNoTween;  // the other live records with the same target
    uint32_t nextOfTarget = kNoTween;
    TweenValue value;

    std::string id;
    size_t idHash = 0;  // 0: no id
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    std::function<void()> onKill;
    Curve curve;
    std::function<float(float)> easeFunction;

    std::vector<SequenceChild> children;  // by start time
    float lastStart = 0.0f;               // where Join places the next child
    double sequenceTime = 0.0;            // the children were last brought to this time
    int64_t sequenceRound = 0;            // in this round

    // Loops for ever; a tween without duration cannot, it ends in its first frame.
    [[nodiscard]] bool infinite() const { return loops < 0 && duration > 0.0f; }
    // Delay plus every round; infinity for endless loops.
    [[nodiscard]] double Span() const {
        return infinite() ? std::numeric_limits<double>::infinity()
                          : double(delay) + double(duration) * double(std::max(loops, 1));
    }
    [[nodiscard]] float Eased(float t) const;
    // Back to a fresh record; containers keep their memory for the slot's next tween.
    void Reset();
};

}  // namespace engine
