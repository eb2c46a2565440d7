#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class SceneObject;
class WorldLabel;
}  // namespace engine

namespace Main::Scripts::GamePlay::GiftBox {

class GiftBox;
class GiftBoxTrigger;

// A gift box's disappear countdown and its label over the box. The label shows whole seconds,
// then tenths in the last three seconds while it flashes red and white; when the time is up
// the box can no longer be touched, the label blinks and the box shrinks away.
class GiftBoxTimer : public engine::Component {
public:
    void StartTimer();
    // Stops the countdown, with no time left, and hides the label.
    void StopTimer();
    // Seconds left.
    [[nodiscard]] float TimeLeft() const { return _elapsedTime; }
    [[nodiscard]] bool IsTimerStarted() const { return _isTimerStarted; }

    // The countdown of every box enabled from now on, in seconds; remote configuration may
    // replace it.
    static inline float GiftBoxDisappearDuration = 10.0f;

    // Scene values.
    engine::Ref<engine::SceneObject> timerHolder;
    engine::Ref<engine::WorldLabel> timerText;
    engine::Ref<GiftBox> giftBox;
    engine::Ref<GiftBoxTrigger> giftBoxTrigger;
    // After expiry the label changes colour colorChangeIter + 2 times.
    int32_t colorChangeIter = 0;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void UpdateLabel();
    void Expire();
    engine::Routine Blink();
    void SetRed(bool red);

    float _elapsedTime = 0.0f;
    bool _isTimerStarted = false;
    bool _isRed = false;
    float _textAnimationDelay = 0.2f;
};

}  // namespace Main::Scripts::GamePlay::GiftBox
