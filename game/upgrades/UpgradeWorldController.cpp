/*
 * Drives the pad's ring and decides when the station opens or closes. OnInteractStay either starts
 * a fill or tears everything down, and _isKilled links the two: true means closed and ready for a
 * new fill. Starting a fill clears it, so later steps do not start a second one. It begins as
 * false, so a new pad needs one OnInteractExit, for instance from steering across it, before
 * standing still can fill the ring.
 */
#include "game/upgrades/UpgradeWorldController.h"

#include <glm/geometric.hpp>

#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "game/levels/UIManager.h"
#include "game/player/PlayerInput.h"
#include "game/ui/InGameUI.h"
#include "game/upgrades/PadRing.h"

namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI {
namespace {

constexpr float kFillSeconds = 1.0f;
constexpr float kJoystickDeadZone = 0.1f;

// Held steering keys count as a finger, as they do at the unlock points.
[[nodiscard]] bool FingerOnScreen() {
    return engine::Input::touchCount() > 0 || PlayerInput::SteeringWithKeys();
}

[[nodiscard]] float JoystickPush() {
    const Tavo::Corrin::UI::UIManager* ui = Tavo::Corrin::UI::UIManager::Instance();
    const Tavo::Corrin::UI::InGame::InGameUI* screen = ui ? ui->InGameUI.get() : nullptr;
    const engine::FloatingJoystick* joystick = screen ? screen->floatingJoystick.get() : nullptr;
    return joystick ? glm::length(joystick->Direction()) : 0.0f;
}

}  // namespace

void UpgradeWorldController::OnInteractStay() {
    if (!FingerOnScreen() && _isKilled) {
        _isKilled = false;
        _fillCoroutine = StartRoutine(FillRoutine());
        return;
    }
    // Runs on every steered step, open or not, so an OnClose override must bear being called when
    // already closed.
    if (JoystickPush() > kJoystickDeadZone) {
        OnInteractExit();
    }
}

void UpgradeWorldController::OnInteractExit() {
    if (_fillCoroutine) {
        StopRoutine(_fillCoroutine);
    }
    if (engine::Tweens::IsTweening(lerpTweenId)) {
        engine::Tweens::Kill(lerpTweenId);
    }
    _isKilled = true;
    if (PadRing* ring = _fill.get()) {
        ring->SetFillAmount(0.0f);
    }
    OnClose();
}

engine::Routine UpgradeWorldController::FillRoutine() {
    engine::Tweens::Kill(lerpTweenId);
    engine::TweenHandle fill = engine::Tweens::Float(0.0f, 1.0f, kFillSeconds, [this](float v) {
        if (PadRing* ring = _fill.get()) {
            ring->SetFillAmount(v);
        }
    });
    fill.SetEase(engine::Ease::Linear).SetId(lerpTweenId).SetTarget(&sceneObject());
    co_await fill;
    // The routine is about to end, so a later exit must not find a handle to stop.
    _fillCoroutine = {};
    if (!_isKilled) {
        OnOpen();
    }
}

}  // namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI
