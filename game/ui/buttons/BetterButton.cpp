/*
 * Wraps the engine button on the same object and adds overlays, scale tweens and haptics. Methods
 * that need the button go through Btn(), so without one they do nothing or return an empty result.
 * SetInteractable combines the owner's wish with the forced-off flag and passes the outcome to
 * both overlays and button.
 */
#include "game/ui/buttons/BetterButton.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/ui/haptics/HapticManager.h"

namespace Main::Scripts {

engine::Button* BetterButton::Btn() {
    if (!btn) {
        btn = sceneObject().GetComponent<engine::Button>();
    }
    return btn.get();
}

engine::Subscription BetterButton::AddListener(std::function<void()> action) {
    engine::Button* button = Btn();
    return button ? button->onClick.Subscribe(std::move(action)) : engine::Subscription{};
}

void BetterButton::RemoveAllListener() {
    if (engine::Button* button = Btn()) {
        // Drops every handler on the click event, including those subscribed directly on the
        // engine button.
        button->onClick.Clear();
    }
}

bool BetterButton::interactable() {
    engine::Button* button = Btn();
    return button && button->interactable;
}

void BetterButton::SetInteractable(bool value) {
    const bool effective = value && !immediatlyNonInterectable;
    ShowOverlays(!effective);
    if (engine::Button* button = Btn()) {
        button->interactable = effective;
    }
}

void BetterButton::SetImmediatlyNonInterectable(bool active) {
    immediatlyNonInterectable = active;
    ShowOverlays(active);
}

void BetterButton::ShowOverlays(bool show) {
    for (const engine::Ref<engine::Image>& overlay : interactableOverlayImage) {
        if (overlay) {
            overlay->sceneObject().SetActive(show);
        }
    }
}

void BetterButton::StartAnimation() {
    // Without the reset, a second call would leave two endless tweens working on the same scale.
    ResetScale();
    engine::Tweens::Scale(transform(), maxScale, duration).SetLoops(-1, engine::LoopType::Yoyo);
}

void BetterButton::PressAnimation() {
    Tavo::Corrin::Haptic::HapticManager::Haptic(Tavo::Corrin::Haptic::HapticType::RigidImpact);
    ResetScale();
    // Two yoyo loops are one way out and one way back, so each takes half: 0.5 s up and 0.5 s down
    // for a duration of 1.
    engine::Tweens::Scale(transform(), maxScale, duration / 2.0f)
        .SetLoops(2, engine::LoopType::Yoyo);
}

void BetterButton::StopAnimation() {
    ResetScale();
}

void BetterButton::ResetScale() {
    engine::Tweens::Kill(transform());
    transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace Main::Scripts
