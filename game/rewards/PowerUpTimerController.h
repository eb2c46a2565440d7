#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/singleton/Singleton.h"

namespace Reward::Skill {

// The countdown of a timed power-up and its badge on the screen: the seconds left and a fill
// that empties over the duration. It switches no effect itself: the station that grants the
// power-up turns it on after StartTimer and off again on OnTimerFinished. The countdown stops
// while a full-screen ad shows.
template <class T>
class PowerUpTimerController : public Tavo::Corrin::Singleton<T> {
public:
    // Scene values.
    engine::Ref<engine::Transform> _pivot;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _timerText;

    // Raised when a countdown runs out and when one is closed early.
    engine::Event<> OnTimerFinished;

    // Closes a running countdown (its subscribers hear OnTimerFinished), then counts
    // `duration` seconds from full.
    void StartTimer(float duration);
    // Ends the countdown at once and hides the badge without shrinking it.
    void CloseTimer();
    void PauseTimer();
    void ResumeTimer();

    [[nodiscard]] bool IsRunning() const { return static_cast<bool>(_timerCoroutine); }
    [[nodiscard]] float currentFill() const { return currentFill_; }

protected:
    explicit PowerUpTimerController(std::string lerpTweenId, std::string finishedLine = {})
        : _lerpTweenId(std::move(lerpTweenId)), finishedLine_(std::move(finishedLine)) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine TimerRoutine(float duration);
    void ShowTime(float duration);
    void ShowBadge(bool shown) const;

    std::string _lerpTweenId;
    // Written to the log when a countdown runs out; none when empty.
    std::string finishedLine_;
    engine::RoutineHandle _timerCoroutine;
    float currentFill_ = 0.0f;
    engine::Subscription adsShow_;
    engine::Subscription adsEnd_;
};

}  // namespace Reward::Skill
