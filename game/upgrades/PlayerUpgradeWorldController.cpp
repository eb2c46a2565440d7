/*
 * Opens and closes the upgrade panel by scaling its first child to 1 or to 0, then refreshes the
 * buttons. The panel is looked up once, on creation, and when it is gone or has no children both
 * calls do nothing.
 */
#include "game/upgrades/PlayerUpgradeWorldController.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/upgrades/UpgradeButtonManager.h"

namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI {
namespace {

using UpgradeButton::UpgradeButtonManager;

constexpr float kOpenSeconds = 0.35f;
constexpr float kCloseSeconds = 0.1f;

}  // namespace

void PlayerUpgradeWorldController::OnCreate() {
    _upgradeUI = UpgradeButtonManager::Instance();
}

void PlayerUpgradeWorldController::OnOpen() {
    ScalePanel(1.0f, kOpenSeconds, true);
}

void PlayerUpgradeWorldController::OnClose() {
    ScalePanel(0.0f, kCloseSeconds, false);
}

void PlayerUpgradeWorldController::ScalePanel(float to, float seconds, bool popUp) const {
    UpgradeButtonManager* panel = _upgradeUI.get();
    if (!panel || panel->transform().children().empty()) {
        return;
    }
    engine::TweenHandle scale =
        engine::Tweens::Scale(*panel->transform().children().front(), to, seconds);
    // OutBack overshoots full size slightly before settling, so it is used for opening and not for
    // shrinking to 0.
    if (popUp) {
        scale.SetEase(engine::Ease::OutBack);
    }
    panel->ButtonSettings();
}

}  // namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI
