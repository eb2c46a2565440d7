#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/levels/UIManager.h"
#include "game/ui/InGameUI.h"

namespace test {

// A part of the loaded scene's HUD, found among its children even while hidden (the prize
// panels wait hidden until the reward screen shows one); null without a HUD.
template <class T>
T* HudPart() {
    const auto* ui = Tavo::Corrin::UI::UIManager::Instance();
    if (!ui || !ui->InGameUI) {
        return nullptr;
    }
    return ui->InGameUI->sceneObject().GetComponentInChildren<T>(true);
}

// Where a widget is drawn now, on the reference screen.
inline glm::vec2 ScreenCentre(const engine::Transform& widget) {
    const auto* rect = widget.sceneObject().GetComponent<engine::UiRect>();
    return rect ? rect->ScreenRect().center() : glm::vec2(0.0f);
}

}  // namespace test
