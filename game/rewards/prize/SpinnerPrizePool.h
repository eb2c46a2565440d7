#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Curve.h"
#include "engine/tween/TweenHandle.h"
#include "game/rewards/prize/StickMen.h"

namespace engine {
class Button;
class SceneObject;
class Transform;
}  // namespace engine

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {

class SpinnerPrize;

// The spinner game: a wheel of money slots spun once; the prize is the slot it stops on.
// Slot 1 shows a picture and is never won: a draw of it becomes slot 2.
class SpinnerPrizePool : public engine::Component {
public:
    // The slot that shows a picture instead of money.
    static constexpr int32_t kPictureSlot = 1;

    // Scene values.
    engine::Ref<engine::Transform> mainWheel;
    engine::Ref<engine::Transform> sunburst;
    engine::Ref<engine::SceneObject> leftConfetti;
    engine::Ref<engine::SceneObject> rightConfetti;
    // The slots in wheel order.
    std::vector<engine::Ref<SpinnerPrize>> prizeList;
    StickMen stickMen;
    engine::Ref<engine::Transform> claimButton;
    engine::Ref<engine::Transform> cancelButton;
    engine::Ref<engine::Button> spinButton;
    engine::Curve spinnerAnimationCurve = engine::Curve::Linear();
    float spinnerRotateDuration = 3.0f;

    // Draws the slots and offers the spin; runs each time the panel is shown.
    void InitializeSpinner();
    // The spin button's click.
    void SpinnerAction();
    void ActivateSpinButton();
    void DeActivateSpinButton();
    // Called by the reward screen when it closes.
    void SpinnerPrizePoolReset();

    // Where a spin from rest that wins slot index leaves the wheel, in degrees about the
    // forward axis, modulo 360: the wheel is laid out so that slot index then sits under
    // the pointer.
    [[nodiscard]] float StopAngle(int32_t index) const;
    // The won slot's money.
    [[nodiscard]] int32_t TotalPrize() const { return totalPrize_; }
    [[nodiscard]] int32_t RandomIndex() const { return _randomIndex; }

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnWheelStopped();
    void TurnSunburst();

    float _absoluteRotationValue = 1800.0f;
    float _offset = -30.0f;
    float _multiplierValue = 60.0f;
    int32_t _randomIndex = 0;
    int32_t totalPrize_ = 0;
    engine::TweenHandle sunburstTurn_;
    engine::Subscription spinClick_;
};

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
