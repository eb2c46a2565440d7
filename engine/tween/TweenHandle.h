#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;
class TweenManager;
struct Tween;
struct TweenState;

namespace detail {

// `co_await tween`: resumes once the tween has completed or was killed; at once when it
// already has.
struct TweenAwaiter {
    bool done;
    WaitAwaiter wait;

    [[nodiscard]] bool await_ready() const noexcept { return done; }
    void await_suspend(Routine::Handle routine) { wait.await_suspend(routine); }
    void await_resume() const noexcept {}
};

}  // namespace detail

// A weak, copyable handle to a tween of the current world's TweenManager. Settings return
// the handle so they chain: `Tweens::Move(t, to, 1).SetEase(Ease::OutBack).SetId("fly");`.
// Once the tween is killed (or completes and is killed automatically) the handle goes inert:
// settings and control do nothing and queries read as ended.
class TweenHandle {
public:
    TweenHandle() = default;

    // --- settings: give them before the tween's first frame ---
    TweenHandle& SetEase(Ease ease);
    // `overshoot`: how far Back goes past the end, or the amplitude of Elastic.
    TweenHandle& SetEase(Ease ease, float overshoot, float period = 0.0f);
    TweenHandle& SetEase(const Curve& curve);
    TweenHandle& SetEase(std::function<float(float)> ease);
    TweenHandle& SetDelay(float seconds);
    // loops: how many rounds; -1 for ever. Each round lasts the tween's duration.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetId(std::string_view id);
    // What the tween belongs to: kill and complete by target find it, and it is killed
    // silently once the target is destroyed. Transform tweens target their transform.
    TweenHandle& SetTarget(const Object* target);
    TweenHandle& OnComplete(std::function<void()> callback);
    // After every frame in which the tween wrote its value.
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnKill(std::function<void()> callback);
    // true: advances by real time, whatever the game's time scale.
    TweenHandle& SetUpdate(bool unscaledTime);
    TweenHandle& SetTimeScale(float scale);
    // The end value becomes an offset from the value at the start.
    TweenHandle& SetRelative(bool relative = true);
    // Plays from the given value to the current one instead.
    TweenHandle& From();
    // false: a completed tween stays (inactive) until killed, so it can be inspected.
    TweenHandle& SetAutoKill(bool autoKill);

    // --- control ---
    // complete: first jump to the end state and run OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end state and runs OnComplete; an endless loop ends with its round.
    void Complete();
    void Pause();
    void Play();

    // --- queries ---
    // Not yet killed.
    [[nodiscard]] bool IsActive() const;
    // Active, not paused and not complete.
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsComplete() const;
    // Seconds played over all rounds, without the delay.
    [[nodiscard]] float Elapsed() const;
    // Seconds of one round.
    [[nodiscard]] float Duration() const;
    explicit operator bool() const { return IsActive(); }

    // A routine waiting on it resumes when the tween completes or is killed.
    [[nodiscard]] detail::TweenAwaiter WaitForCompletion() const;
    [[nodiscard]] detail::TweenAwaiter operator co_await() const { return WaitForCompletion(); }

    friend bool operator==(const TweenHandle&, const TweenHandle&) = default;

private:
    friend class Sequence;
    friend class TweenManager;
    friend class Tweens;

    // A live tween's state and the rest of its record; both null once it is killed.
    struct Parts {
        TweenState* state = nullptr;
        Tween* record = nullptr;
    };
    [[nodiscard]] Parts Find() const;
    [[nodiscard]] TweenState* Get() const { return Find().state; }
    // The current world's manager, or nullptr when there is none yet.
    [[nodiscard]] static TweenManager* Manager();

    TweenHandle(uint32_t index, uint32_t serial) : index_(index), serial_(serial) {}

    uint32_t index_ = 0;
    uint32_t serial_ = 0;
};

}  // namespace engine
