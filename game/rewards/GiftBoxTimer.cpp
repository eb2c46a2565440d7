/*
 * Counts a gift box down frame by frame and ends it in one of two ways. StartTimer lets OnUpdate
 * take frame time off what OnEnable loaded, redrawing the label at each step. StopTimer breaks the
 * countdown off quietly, while reaching zero runs Expire, which closes the contact area and blinks
 * the label before the box closes.
 */
#include "game/rewards/GiftBoxTimer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/time/Time.h"
#include "game/rewards/GiftBox.h"
#include "game/rewards/GiftBoxTimeControl.h"
#include "game/rewards/GiftBoxTrigger.h"
#include "game/services/ParametricAnalyticsManager.h"

namespace Main::Scripts::GamePlay::GiftBox {
namespace {

// Below this the label counts tenths and flashes.
constexpr float kHurrySeconds = 3.0f;
constexpr int64_t kFlashEveryFrames = 20;
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kRed{0.95f, 0.16f, 0.16f, 1.0f};

}  // namespace

void GiftBoxTimer::OnEnable() {
    _elapsedTime = GiftBoxDisappearDuration;
}

void GiftBoxTimer::StartTimer() {
    // The time is not reloaded here: counting goes on from what OnEnable stored, so a start after
    // StopTimer has nothing left and expires at the next unfrozen update.
    _isTimerStarted = true;
    if (timerHolder) {
        timerHolder->SetActive(true);
    }
    UpdateLabel();
}

void GiftBoxTimer::StopTimer() {
    _isTimerStarted = false;
    _elapsedTime = 0.0f;
    if (timerHolder) {
        timerHolder->SetActive(false);
    }
}

void GiftBoxTimer::OnUpdate() {
    if (!_isTimerStarted || GiftBoxTimeControl::FreezeTime) {
        return;
    }
    _elapsedTime -= engine::Time::deltaTime();
    UpdateLabel();
    if (_elapsedTime <= 0.0f) {
        Expire();
    }
}

void GiftBoxTimer::UpdateLabel() {
    // With 7.6 left the label reads 8; with 2.34 left, 23.4 rounds to 23 and it reads 2.3.
    const float left = std::clamp(_elapsedTime, 0.0f, GiftBoxDisappearDuration);
    // Rounded half to even, as the default rounding mode does.
    const float shown =
        left > kHurrySeconds ? std::nearbyint(left) : std::nearbyint(left * 10.0f) / 10.0f;
    if (left <= kHurrySeconds && engine::Time::frameCount() % kFlashEveryFrames == 0) {
        SetRed(!_isRed);
    }
    if (!timerText) {
        return;
    }
    // Formatted into a buffer: the label changes every frame and allocates nothing.
    char digits[32];
    // Adding 0.0f turns a negative zero into plain zero, so no minus sign appears.
    const auto end = fmt::format_to_n(digits, std::size(digits), "{}", shown + 0.0f).out;
    timerText->text.assign(digits, end);
}

void GiftBoxTimer::Expire() {
    ParametricAnalyticsManager::LostGiftBox();
    // Cleared so that OnUpdate does not expire the box again while Blink runs.
    _isTimerStarted = false;
    _elapsedTime = 0.0f;  // the label stays, showing 0
    if (giftBoxTrigger) {
        giftBoxTrigger->CloseTriggers();
    }
    StartRoutine(Blink());
}

engine::Routine GiftBoxTimer::Blink() {
    // Runs down to -1: a start of 3 gives red, white, red, white, red, one second at 0.2 each. -1
    // % 2 is -1, hence the test against zero.
    while (colorChangeIter >= -1) {
        SetRed(colorChangeIter % 2 != 0);
        --colorChangeIter;
        co_await engine::WaitSeconds(_textAnimationDelay);
    }
    if (giftBox) {
        giftBox->CloseGiftBox();
    }
}

void GiftBoxTimer::SetRed(bool red) {
    _isRed = red;
    if (timerText) {
        timerText->color = red ? kRed : kWhite;
    }
}

}  // namespace Main::Scripts::GamePlay::GiftBox
