/*
 * Gathers the skill buttons below this object once, on creation, and asks each one still alive to
 * redraw whenever the panel is enabled or ButtonSettings is called. Buttons added later are not
 * picked up.
 */
#include "game/upgrades/UpgradeButtonManager.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/upgrades/ButtonBase.h"

namespace Main::Scripts::UpgradeButton {
namespace {

constexpr float kMoveSeconds = 0.4f;
constexpr float kMoveGapSeconds = 0.1f;

}  // namespace

void UpgradeButtonManager::OnCreate() {
    for (ButtonBase* button : sceneObject().GetComponentsInChildren<ButtonBase>(true)) {
        _uiButtonControllers.emplace_back(button);
    }
    _buttonsParents = &transform();
}

void UpgradeButtonManager::OnEnable() {
    ButtonSettings();
}

void UpgradeButtonManager::ButtonSettings() {
    for (const engine::Ref<ButtonBase>& button : _uiButtonControllers) {
        // The refs do not keep a button alive, so a destroyed one is skipped.
        if (ButtonBase* live = button.get()) {
            live->Setting();
        }
    }
}

void UpgradeButtonManager::ObjectScaleAnimationSystem(float destinationScale,
                                                      engine::Ease destinationEase) {
    engine::Transform* parent = _buttonsParents.get();
    if (!parent) {
        return;
    }
    const auto& children = parent->children();
    for (size_t i = 0; i < children.size(); ++i) {
        // SetRelative makes destinationScale a distance to move, not a scale or an end position.
        // Starts are 0.1 seconds apart, so the third child waits 0.2 seconds and arrives after
        // 0.6.
        engine::Tweens::LocalMoveY(*children[i], destinationScale, kMoveSeconds)
            .SetRelative()
            .SetEase(destinationEase)
            .SetDelay(static_cast<float>(i) * kMoveGapSeconds);
    }
}

}  // namespace Main::Scripts::UpgradeButton
