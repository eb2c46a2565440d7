/*
 * Tracks a press between pointer down and up and picks the tint from it, asking the canvas groups
 * afresh on each query instead of storing their answer.
 */
#include "engine/ui/Button.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(sceneObject());
}

glm::vec4 Button::TintColor() const {
    if (!IsInteractable()) {
        return colors.disabled;
    }
    return pressed_ ? colors.pressed : colors.normal;
}

bool Button::Receives(PointerEventKind kind) const {
    return kind != PointerEventKind::Drag;
}

void Button::OnPointerDown(const PointerEventData& /*data*/) {
    pressed_ = IsInteractable();
}

void Button::OnPointerUp(const PointerEventData& /*data*/) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEventData& /*data*/) {
    // Checked again because the button may have stopped being interactable since the press.
    if (IsInteractable()) {
        OnAnyClick.Raise();
        onClick.Raise();
    }
}

}  // namespace engine
