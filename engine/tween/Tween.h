#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class Transform;

// No record: the end of a record list.
inline constexpr uint32_t kNoTween = std::numeric_limits<uint32_t>::max();

// Where a tween's easing comes from.
enum class EaseSource : uint8_t { Preset, Curve, Function };

// What a tween writes straight from its state, without its full record: plain lerps of a
// transform's position or scale. Everything else writes through its TweenValue.
enum class DirectWrite : uint8_t { None, Position, LocalPosition, LocalScale };

// The fields of a tween that every frame reads, kept apart from the rest of its record so
// that advancing a tween touches one cache line. The pool holds them side by side.
struct TweenState {
    Transform* subject = nullptr;  // the transform a property tween writes; it dies first
    glm::vec3 start{0.0f};         // the ends of a direct write
    glm::vec3 end{0.0f};
    double position = 0.0;  // seconds played, delay included
    float duration = 0.0f;
    float delay = 0.0f;
    float timeScale = 1.0f;
    int32_t loops = 1;    // -1: for ever
    uint32_t serial = 0;  // names this use of the slot; 0 while the slot is free
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    DirectWrite write = DirectWrite::None;
    bool playing : 1 = true;
    bool started : 1 = false;  // its start values have been read
    bool complete : 1 = false;
    bool nested : 1 = false;  // a sequence drives it
    bool isSequence : 1 = false;
    bool unscaled : 1 = false;      // real time instead of game time
    bool hasOnUpdate : 1 = false;   // the record holds an OnUpdate callback
    bool easeInRecord : 1 = false;  // a curve, a function, or a preset with overshoot or period

    // Loops for ever; a tween without duration cannot, it ends in its first frame.
    [[nodiscard]] bool infinite() const { return loops < 0 && duration > 0.0f; }
    // Delay plus every round; infinity for endless loops.
    [[nodiscard]] double Span() const {
        return infinite() ? std::numeric_limits<double>::infinity()
                          : double(delay) + double(duration) * double(std::max(loops, 1));
    }
};
static_assert(sizeof(TweenState) <= 64, "one cache line per tween");

// One step of a sequence: a nested tween, or a callback (index 0).
struct SequenceChild {
    uint32_t index = 0;
    uint32_t serial = 0;
    float start = 0.0f;
    bool fired = false;  // a callback passed in the current round
    std::function<void()> callback;
};

// What a record is listed under: its target (for control by target and for dying with it),
// and the transform it writes when that is not its target (for dying with that too).
enum class Binding : uint8_t { Target, Subject };

// A record's place in the list of the live records bound to one object.
struct TweenLink {
    ObjectId object;
    uint32_t prev = kNoTween;
    uint32_t next = kNoTween;
};

// The rest of the record of one tween or sequence in the manager's pool: settings read when
// it starts, ends or is controlled, callbacks and sequence data. Game code never sees it: it
// holds a TweenHandle.
struct Tween {
    bool autoKill = true;
    bool relative = false;
    bool from = false;
    bool completing = false;  // inside Complete: its callbacks cannot complete it again
    EaseSource easeSource = EaseSource::Preset;
    float overshoot = kDefaultOvershoot;
    float period = 0.0f;
    // Kept through TweenPool::Bind, which keeps the lists of each object's records.
    std::array<TweenLink, 2> links;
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

    // The easing for a state whose ease lives in the record.
    [[nodiscard]] float Eased(Ease ease, float t) const;
    // Back to a fresh record; containers keep their memory for the slot's next tween.
    void Reset();
};

// Gives a tween a standard easing. Back and Elastic read their overshoot and period from
// the record; the others are eased from the state alone.
inline void UsePresetEase(TweenState& state, Tween& tween, Ease ease, float overshoot,
                          float period) {
    tween.easeSource = EaseSource::Preset;
    tween.overshoot = overshoot;
    tween.period = period;
    state.ease = ease;
    state.easeInRecord = ease >= Ease::InBack;
}

}  // namespace engine
