#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Tavo::Corrin::Utilities {

// A callback repeated on an interval, a given number of times or until stopped, driven by a
// small scene object of its own ("Timer Object " + id). Timers are found again by their id.
// The driver belongs to the scene it was created in: when that scene goes, the timer stops
// counting but stays listed until it is stopped.
class Timer {
public:
    using Action = std::function<void()>;

    // The driver's component: calls the timer every frame.
    class FrameHook : public engine::Component {
    public:
        // Named OnFrame rather than OnUpdate: OnUpdate is the engine hook that calls it.
        Action OnFrame;

    protected:
        void OnUpdate() override;
    };

    // A switch argument that takes only a real bool. Without it a text would pass for a bool
    // (a pointer converts) and a count of 0 for a switch, so calls such as
    // Create(f, 1, "id", 0) would be ambiguous or pick the wrong overload.
    struct Flag {
        template <std::same_as<bool> B>
        Flag(B on) : value(on) {}  // NOLINT(google-explicit-constructor): stands in for bool
        bool value;
    };
    // An id that takes only text, so that a literal 0 (a null pointer to the compiler) stays
    // a count.
    struct Id {
        template <class Text>
        requires(std::convertible_to<Text, std::string_view> && !std::integral<Text>)
            Id(const Text& text)  // NOLINT(google-explicit-constructor): stands in for a string
            : value(std::string_view(text)) {}
        std::string value;
    };
    // A call count that takes only an integer, never a bool.
    struct Count {
        template <std::integral I>
        requires(!std::same_as<I, bool>) Count(I count)  // NOLINT(google-explicit-constructor)
            : value(static_cast<int32_t>(count)) {}
        int32_t value;
    };

    // iteration: calls in all, triggerImmediately's call included; a negative count repeats
    // until stopped. With 0 the timer makes no call on its interval and removes itself when
    // the first interval has passed; triggerImmediately still calls once at creation.
    static std::shared_ptr<Timer> Create(Action action, float interval, Count iteration = -1,
                                         Flag triggerImmediately = false);
    static std::shared_ptr<Timer> Create(Action action, float interval, Id functionID,
                                         Count iteration = -1, Flag triggerImmediately = false);
    static std::shared_ptr<Timer> Create(Action action, float interval, Flag useUnscaledTime,
                                         Id functionID, Count iteration = -1,
                                         Flag triggerImmediately = false);
    static std::shared_ptr<Timer> Create(Action action, float interval, Id functionID,
                                         Flag stopAllWithSameID, Count iteration = -1,
                                         Flag triggerImmediately = false);
    // The full form; the others pass false for the switches they leave out.
    static std::shared_ptr<Timer> Create(Action action, float interval, Id functionID,
                                         Flag stopAllWithSameID, Flag useUnscaledDeltaTime,
                                         Count iteration = -1, Flag triggerImmediately = false);

    // Destroys the first timer with that id.
    static void StopTimer(const std::string& name);
    static void StopAllTimers(const std::string& name);
    [[nodiscard]] static bool IsFuncActive(const std::string& name);
    static void RemoveTimer(const Timer& funcTimer);

    void SkipIntervalTo(float seconds) { interval = seconds; }
    void SetBaseInterval(float seconds) { baseInterval = seconds; }
    [[nodiscard]] float GetBaseInterval() const { return baseInterval; }
    // Takes the timer out of the list and removes its driver; a timer whose driver is still
    // there reports OnTimerFinished first.
    void DestroySelf();
    // One frame of counting; the driver calls it.
    void Update();

    [[nodiscard]] const std::string& FunctionID() const { return functionID; }
    [[nodiscard]] int32_t Iteration() const { return iteration; }
    [[nodiscard]] float Interval() const { return interval; }
    [[nodiscard]] bool UseUnscaledDeltaTime() const { return useUnscaledDeltaTime; }
    [[nodiscard]] const Action& OnTimerFinished() const { return onTimerFinished; }
    void SetOnTimerFinished(Action callback) { onTimerFinished = std::move(callback); }

    Action action;

private:
    Timer(engine::SceneObject& driver, float period, bool unscaled, int32_t count, std::string id,
          Action callback);

    // Every live timer, oldest first.
    static inline std::vector<std::shared_ptr<Timer>> _timers;

    engine::Ref<engine::SceneObject> gameObject;
    float interval;
    float baseInterval;
    bool useUnscaledDeltaTime;
    // Calls left; a negative count never reaches 0, so such a timer repeats until stopped.
    int32_t iteration;
    std::string functionID;
    Action onTimerFinished;
};

}  // namespace Tavo::Corrin::Utilities
