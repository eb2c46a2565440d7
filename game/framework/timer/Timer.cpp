/*
 * Runs callbacks on an interval, each timer driven by a scene object whose FrameHook calls Update
 * every frame. The shorter Create forms all end in the full one, which builds the driver, links it
 * to the timer and adds the timer to the shared list. That list owns the timers, while the hook
 * holds only a weak pointer. Update counts down and calls the action, and DestroySelf is the
 * common end for timers that run out and those stopped by id. The list has no lock, so timers must
 * be used from one thread.
 */
#include "game/framework/timer/Timer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace Tavo::Corrin::Utilities {

void Timer::FrameHook::OnUpdate() {
    // The component is added to the driver before Create assigns OnFrame, and calling an empty
    // std::function throws.
    if (OnFrame) {
        OnFrame();
    }
}

Timer::Timer(engine::SceneObject& driver, float period, bool unscaled, int32_t count,
             std::string id, Action callback)
    : action(std::move(callback)),
      gameObject(driver),
      interval(period),
      baseInterval(period),
      useUnscaledDeltaTime(unscaled),
      iteration(count),
      functionID(std::move(id)) {}

std::shared_ptr<Timer> Timer::Create(Action action, float interval, Count iteration,
                                     Flag triggerImmediately) {
    return Create(std::move(action), interval, "", false, false, iteration, triggerImmediately);
}

std::shared_ptr<Timer> Timer::Create(Action action, float interval, Id functionID, Count iteration,
                                     Flag triggerImmediately) {
    return Create(std::move(action), interval, std::move(functionID), false, false, iteration,
                  triggerImmediately);
}

std::shared_ptr<Timer> Timer::Create(Action action, float interval, Flag useUnscaledTime,
                                     Id functionID, Count iteration, Flag triggerImmediately) {
    return Create(std::move(action), interval, std::move(functionID), false, useUnscaledTime,
                  iteration, triggerImmediately);
}

std::shared_ptr<Timer> Timer::Create(Action action, float interval, Id functionID,
                                     Flag stopAllWithSameID, Count iteration,
                                     Flag triggerImmediately) {
    return Create(std::move(action), interval, std::move(functionID), stopAllWithSameID, false,
                  iteration, triggerImmediately);
}

std::shared_ptr<Timer> Timer::Create(Action action, float interval, Id functionID,
                                     Flag stopAllWithSameID, Flag useUnscaledDeltaTime,
                                     Count iteration, Flag triggerImmediately) {
    // Runs before the new timer is listed, so it stops only earlier timers with this id and not
    // the one being created.
    if (stopAllWithSameID.value) {
        StopAllTimers(functionID.value);
    }
    int32_t calls = iteration.value;
    if (triggerImmediately.value) {
        // The timer does not exist yet during this call, so the action cannot find it by id.
        action();
        // A count of 0 has no call to spend: taking one would make it negative, which means
        // "repeat until stopped".
        if (calls != 0) {
            --calls;
        }
    }
    engine::SceneObject& driver =
        engine::World::Current().CreateObject("Timer Object " + functionID.value);
    FrameHook& hook = driver.AddComponent<FrameHook>();
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<Timer> timer(new Timer(driver, interval, useUnscaledDeltaTime.value, calls,
                                           std::move(functionID.value), std::move(action)));
    // An owning pointer here would keep the timer alive after it left the list. Locking it for the
    // length of Update keeps the timer valid even when its action or DestroySelf removes it from
    // the list.
    hook.OnFrame = [weak = std::weak_ptr<Timer>(timer)] {
        if (const std::shared_ptr<Timer> alive = weak.lock()) {
            alive->Update();
        }
    };
    _timers.push_back(timer);
    return timer;
}

void Timer::Update() {
    interval -=
        useUnscaledDeltaTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    if (interval > 0.0f) {
        return;
    }
    // Checked only when an interval has passed, so the end comes one interval after the last call:
    // with a period of 1 and a count of 2, the action runs at about 1 and 2 seconds, and the timer
    // removes itself at about 3.
    if (iteration == 0) {
        DestroySelf();
        return;
    }
    // Runs at most once per frame. With a period of 0.1 and a frame of 0.35, interval falls to
    // -0.25, the action runs and interval becomes -0.15, so the next frame calls again until the
    // backlog is gone.
    action();
    --iteration;
    // The overshoot carries over, so the average period stays exact.
    interval += baseInterval;
}

void Timer::DestroySelf() {
    // Comes first, so the finish callback no longer finds this timer by id. It may drop the list's
    // owning pointer, so the caller must hold one of its own until this method returns.
    RemoveTimer(*this);
    engine::SceneObject* driver = gameObject.get();
    if (!driver) {
        return;
    }
    // A stopped timer never counts again, even if its driver's frame is still to come.
    if (FrameHook* hook = driver->GetComponent<FrameHook>()) {
        hook->SetEnabled(false);
    }
    if (onTimerFinished) {
        onTimerFinished();
    }
    driver->world().Destroy(*driver);
    // With the reference cleared, a later call returns early and does not report the finish again.
    gameObject.Reset();
}

void Timer::RemoveTimer(const Timer& funcTimer) {
    // Compares addresses rather than ids, so other timers sharing the id stay listed.
    std::erase_if(_timers, [&](const auto& t) { return t.get() == &funcTimer; });
}

void Timer::StopTimer(const std::string& name) {
    auto it = std::find_if(_timers.begin(), _timers.end(),
                           [&](const auto& t) { return t->functionID == name; });
    if (it != _timers.end()) {
        // This copy keeps the timer alive once DestroySelf has erased it from the list; the
        // iterator is invalid by then.
        const std::shared_ptr<Timer> timer = *it;
        timer->DestroySelf();
    }
}

void Timer::StopAllTimers(const std::string& name) {
    // Walks a copy: each DestroySelf changes the list.
    const std::vector<std::shared_ptr<Timer>> timers = _timers;
    // Timers that a finish callback creates during the walk are not in the copy and keep running,
    // even under the same id.
    for (const std::shared_ptr<Timer>& timer : timers) {
        if (timer->functionID == name) {
            timer->DestroySelf();
        }
    }
}

// Looks only at the list, so a timer whose driver went with its scene still counts as active.
bool Timer::IsFuncActive(const std::string& name) {
    return std::any_of(_timers.begin(), _timers.end(),
                       [&](const auto& t) { return t->functionID == name; });
}

}  // namespace Tavo::Corrin::Utilities
