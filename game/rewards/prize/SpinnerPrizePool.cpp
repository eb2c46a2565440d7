/*
 * Runs the wheel game from showing to closing. Enabling the panel records where the figures stand,
 * fills the slots and grows the spin button; the click picks the winning slot first and then turns
 * the wheel to match. When the wheel stops, the claim and decline buttons and the confetti appear,
 * while the figures slide in on their own delay and start the sunburst. The reset must run before
 * the panel is shown again, because the spin is relative and the figures' rest positions are read
 * anew.
 */
#include "game/rewards/prize/SpinnerPrizePool.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/framework/utils/Helper.h"
#include "game/rewards/prize/MoneyPrizeValue.h"
#include "game/rewards/prize/ShowObject.h"
#include "game/rewards/prize/SpinnerPrize.h"
#include "game/ui/buttons/ClaimCancelButtonAnimation.h"
#include "game/ui/haptics/HapticManager.h"

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {
namespace {

constexpr float kRightConfettiLag = 0.5f;
// One turn of the sunburst takes this many spins' lengths.
constexpr float kSunburstTurnSpins = 5.0f;

// Turns about the forward axis by degrees, from wherever the transform stands.
engine::TweenHandle TurnBy(engine::Transform& transform, float degrees, float duration) {
    // A spin covers several full turns, so the mode has to keep them instead of taking the
    // shortest way.
    return engine::Tweens::Rotate(transform, glm::vec3(0.0f, 0.0f, degrees), duration,
                                  engine::RotateMode::FastBeyond360)
        .SetRelative();
}

}  // namespace

void SpinnerPrizePool::OnCreate() {
    if (spinButton) {
        spinClick_ = spinButton->onClick.Subscribe([this] { SpinnerAction(); });
    }
}

void SpinnerPrizePool::OnEnable() {
    InitializeSpinner();
}

// With the default fields slot 0 gives 30 degrees, slot 1 gives -30 and slot 2 gives -90.
float SpinnerPrizePool::StopAngle(int32_t index) const {
    return -(_offset + _multiplierValue * static_cast<float>(index));
}

void SpinnerPrizePool::InitializeSpinner() {
    stickMen.Remember();
    const MoneyPrizeValue::Band band = MoneyPrizeValue::SpinnerBand();
    for (size_t i = 0; i < prizeList.size(); ++i) {
        SpinnerPrize* slot = prizeList[i].get();
        // Drawn before the slot is checked, so each entry uses up one draw even when it is unset
        // or shows the picture.
        const int32_t multiple = MoneyPrizeValue::Draw(band);
        if (!slot) {
            continue;
        }
        if (static_cast<int32_t>(i) == kPictureSlot) {
            slot->SetOtherPrize();
        } else {
            slot->SetPrize(multiple);
        }
    }
    ActivateSpinButton();
}

void SpinnerPrizePool::ActivateSpinButton() {
    engine::Button* button = spinButton.get();
    if (!button) {
        return;
    }
    // Stays off until the button has fully grown; the callback below turns it on.
    button->interactable = false;
    engine::Transform& t = button->transform();
    engine::Tweens::Kill(t);
    t.SetLocalScale(glm::vec3(0.0f));
    button->sceneObject().SetActive(true);
    const engine::Ref<engine::Button> ref(*button);
    engine::Tweens::Scale(t, 1.0f, 2.0f * stickMen.stickManDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([ref] {
            if (ref) {
                ref->interactable = true;
            }
        });
}

void SpinnerPrizePool::DeActivateSpinButton() {
    engine::Button* button = spinButton.get();
    if (!button) {
        return;
    }
    button->interactable = false;
    engine::Transform& t = button->transform();
    engine::Tweens::Kill(t);
    const engine::Ref<engine::SceneObject> object(button->sceneObject());
    engine::Tweens::Scale(t, 0.0f, stickMen.stickManDuration)
        .SetEase(engine::Ease::InBack)
        .OnComplete([object] {
            if (object) {
                object->SetActive(false);
            }
        });
}

void SpinnerPrizePool::SpinnerAction() {
    DeActivateSpinButton();
    const int count = static_cast<int>(prizeList.size());
    _randomIndex = engine::Random::Range(0, count);
    // The picture slot is never won; its share goes to the slot after it.
    if (_randomIndex == kPictureSlot) {
        _randomIndex = kPictureSlot + 1;
    }
    // For slot 2 this is -(-30 + 1800 + 120) = -1890 degrees: five whole turns and then -90, the
    // same as StopAngle(2). The match needs a wheel that starts at zero.
    const float turn =
        -(_offset + _absoluteRotationValue + _multiplierValue * static_cast<float>(_randomIndex));
    if (mainWheel) {
        TurnBy(*mainWheel, turn, spinnerRotateDuration)
            .SetEase(spinnerAnimationCurve)
            .OnUpdate([] {
                Tavo::Corrin::Haptic::HapticManager::Haptic(
                    Tavo::Corrin::Haptic::HapticType::Selection);
            })
            .OnComplete([this] { OnWheelStopped(); });
    }
    // Settled at the click, so the amount is known while the wheel still turns. An unset slot
    // leaves it at 0.
    totalPrize_ = 0;
    if (_randomIndex >= 0 && _randomIndex < count) {
        if (const SpinnerPrize* won = prizeList[static_cast<size_t>(_randomIndex)].get()) {
            totalPrize_ = won->PrizeValue();
        }
    }
    stickMen.SlideIn(spinnerRotateDuration, [this] { TurnSunburst(); });
    // Without a wheel no tween reports the stop, so the end of the spin is run here, once the
    // prize is set.
    if (!mainWheel) {
        OnWheelStopped();
    }
}

void SpinnerPrizePool::OnWheelStopped() {
    if (claimButton && cancelButton) {
        ClaimCancelButtonAnimation::ButtonAnimation(*claimButton, *cancelButton);
    }
    Show(leftConfetti, true);
    StartRoutine(Tavo::Corrin::Helper::InvokeAction([this] { Show(rightConfetti, true); },
                                                    kRightConfettiLag));
}

void SpinnerPrizePool::TurnSunburst() {
    if (!sunburst) {
        return;
    }
    // The turn loops without end, so an earlier one is killed before a new one starts. With a 3
    // second spin one turn takes 5 * 3 = 15 seconds.
    sunburstTurn_.Kill();
    sunburstTurn_ = TurnBy(*sunburst, -360.0f, kSunburstTurnSpins * spinnerRotateDuration)
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(-1, engine::LoopType::Incremental);
}

void SpinnerPrizePool::SpinnerPrizePoolReset() {
    // Routines stop first, or the delayed right confetti could still appear after it is hidden
    // below.
    StopAllRoutines();
    sunburstTurn_.Kill();
    for (const engine::Ref<engine::Transform>& wheel : {mainWheel, sunburst}) {
        if (wheel) {
            engine::Tweens::Kill(*wheel);
            // The next spin adds its degrees to this angle, so anything but zero would put the
            // wrong slot under the pointer.
            wheel->SetLocalEulerAngles(glm::vec3(0.0f));
        }
    }
    Show(leftConfetti, false);
    Show(rightConfetti, false);
    totalPrize_ = 0;
    for (const engine::Ref<engine::Transform>& button : {claimButton, cancelButton}) {
        if (button) {
            engine::Tweens::Kill(*button);
            button->SetLocalScale(glm::vec3(0.0f));
            button->sceneObject().SetActive(false);
        }
    }
    stickMen.Restore();
}

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
