/*
 * Runs a power-up's countdown as one linear tween that drives the seconds label, the fill and the
 * moment of expiry. StartTimer clears any earlier countdown and starts a routine that waits on the
 * tween; through the tween's id, ad events pause and resume it and CloseTimer kills it. Expiry
 * shrinks the badge away, whereas CloseTimer hides it at once.
 */
#include "game/rewards/PowerUpTimerController.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/utils/Helper.h"
#include "game/rewards/HoverTimerController.h"
#include "game/rewards/MagnetTimerController.h"
#include "game/services/RwManager.h"

namespace Reward::Skill {
namespace {

constexpr float kBadgeSeconds = 0.35f;

}  // namespace

template <class T>
void PowerUpTimerController<T>::OnCreate() {
    ShowBadge(false);
    if (engine::Transform* pivot = _pivot.get()) {
        pivot->SetLocalScale(glm::vec3(0.0f));
    }
}

template <class T>
void PowerUpTimerController<T>::OnEnable() {
    if (Main::Scripts::RwManager* ads = Main::Scripts::RwManager::Instance()) {
        adsShow_ = ads->OnAdsShow.Subscribe([this] { PauseTimer(); });
        adsEnd_ = ads->OnAdsEnd.Subscribe([this] { ResumeTimer(); });
    }
}

template <class T>
void PowerUpTimerController<T>::OnDisable() {
    adsShow_.Reset();
    adsEnd_.Reset();
}

template <class T>
void PowerUpTimerController<T>::StartTimer(float duration) {
    // Keeps to one countdown at a time. CloseTimer raises OnTimerFinished, so listeners hear that
    // event before each start as well, even when nothing was running.
    CloseTimer();
    Tavo::Corrin::Helper::Log("called");
    _timerCoroutine = this->StartRoutine(TimerRoutine(duration));
}

template <class T>
void PowerUpTimerController<T>::CloseTimer() {
    // The routine goes first: it waits on the tween killed below and must not carry on to raise
    // OnTimerFinished a second time.
    if (_timerCoroutine) {
        this->StopRoutine(_timerCoroutine);
    }
    if (engine::Tweens::IsTweening(_lerpTweenId)) {
        engine::Tweens::Kill(_lerpTweenId);
    }
    OnTimerFinished.Raise();
    ShowBadge(false);
}

template <class T>
void PowerUpTimerController<T>::PauseTimer() {
    // Pausing the tween holds the routine too, because the routine is waiting for the tween to
    // end.
    engine::Tweens::Pause(_lerpTweenId);
}

template <class T>
void PowerUpTimerController<T>::ResumeTimer() {
    engine::Tweens::Play(_lerpTweenId);
}

template <class T>
engine::Routine PowerUpTimerController<T>::TimerRoutine(float duration) {
    ShowBadge(true);
    if (engine::Transform* pivot = _pivot.get()) {
        // A shrink left over from the last countdown would hide the badge under this one.
        engine::Tweens::Kill(*pivot);
        engine::Tweens::Scale(*pivot, 1.0f, kBadgeSeconds).SetEase(engine::Ease::OutBack);
    }
    currentFill_ = 1.0f;
    engine::TweenHandle fill =
        engine::Tweens::Float(1.0f, 0.0f, duration, [this, duration](float v) {
            currentFill_ = v;
            ShowTime(duration);
        });
    // Linear easing keeps currentFill_ times duration equal to the seconds left: of 60 seconds, a
    // fill of 0.75 is 45.
    fill.SetEase(engine::Ease::Linear).SetId(_lerpTweenId).SetTarget(&this->sceneObject());
    co_await fill;
    if (!finishedLine_.empty()) {
        Tavo::Corrin::Helper::Log(finishedLine_);
    }
    // Cleared before the event, since this routine is the one running and CloseTimer should no
    // longer find it to stop.
    _timerCoroutine = {};
    OnTimerFinished.Raise();
    if (engine::Transform* pivot = _pivot.get()) {
        engine::Tweens::Scale(*pivot, 0.0f, kBadgeSeconds).OnComplete([this] { ShowBadge(false); });
    }
}

template <class T>
void PowerUpTimerController<T>::ShowTime(float duration) {
    if (engine::Text* text = _timerText.get()) {
        // Written in place: the label changes once a second, the fill every frame.
        std::array<char, 16> seconds{};
        const auto written =
            fmt::format_to_n(seconds.data(), seconds.size(), "{:.0f}", duration * currentFill_);
        // written.size is the full length even when the buffer cut the text short, so it is capped
        // at the buffer's 16.
        const std::string_view shown(seconds.data(), std::min(written.size, seconds.size()));
        if (text->text != shown) {
            text->text.assign(shown);
        }
    }
    if (engine::Image* image = _image.get()) {
        image->SetFillAmount(currentFill_);
    }
}

template <class T>
void PowerUpTimerController<T>::ShowBadge(bool shown) const {
    if (engine::Transform* pivot = _pivot.get()) {
        pivot->sceneObject().SetActive(shown);
    }
}

// The template's method bodies live in this source file, so each controller type must be listed
// here or its methods will not link.
template class PowerUpTimerController<HoverTimerController>;
template class PowerUpTimerController<MagnetTimerController>;

}  // namespace Reward::Skill
