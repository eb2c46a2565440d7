#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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

    // The flag is a template so that a text in its place picks an overload with an id:
    // Create(f, 1, true, "id") means unscaled time with the id "id".
    template <std::same_as<bool> Flag = bool>
    static std::shared_ptr<Timer> Create(Action action, float interval, int32_t iteration = -1,
                                         Flag triggerImmediately = false) {
        return Create(std::move(action), interval, std::string(), false, false, iteration,
                      triggerImmediately);
    }
    static std::shared_ptr<Timer> Create(Action action, float interval, std::string functionID,
                                         int32_t iteration = -1, bool triggerImmediately = false);
    static std::shared_ptr<Timer> Create(Action action, float interval, bool useUnscaledTime,
                                         std::string functionID, int32_t iteration = -1,
                                         bool triggerImmediately = false);
    static std::shared_ptr<Timer> Create(Action action, float interval, std::string functionID,
                                         bool stopAllWithSameID, int32_t iteration = -1,
                                         bool triggerImmediately = false);
    static std::shared_ptr<Timer> Create(Action action, float interval, std::string functionID,
                                         bool stopAllWithSameID, bool useUnscaledDeltaTime,
                                         int32_t iteration = -1, bool triggerImmediately = false);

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
