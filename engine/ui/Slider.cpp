/*
 * Keeps a number between two bounds and mirrors it into the horizontal anchors of two optional
 * rectangles. Changes from code and from the pointer both end in Set, which clamps, stores, moves
 * the rectangles and only then raises the event if asked to. Pointer positions arrive there as a
 * 0..1 fraction of the slider's width.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

float Slider::Clamp(float value) const {
    // std::clamp needs its bounds in order, so a slider with minValue 10 and maxValue 0 still
    // clamps to 0..10.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    const float clamped = std::clamp(value, low, high);
    return wholeNumbers ? std::round(clamped) : clamped;
}

float Slider::value() const {
    return Clamp(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::Set(float value, bool notify) {
    // Read before value_ is overwritten, so that setting the value already in effect raises
    // nothing.
    const float previous = this->value();
    value_ = Clamp(value);
    UpdateVisuals();
    if (notify && value_ != previous) {
        onValueChanged.Raise(value_);
    }
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) {
        return 0.0f;
    }
    return (value() - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

bool Slider::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(sceneObject());
}

bool Slider::Receives(PointerEventKind kind) const {
    return kind == PointerEventKind::Down || kind == PointerEventKind::Drag;
}

void Slider::OnPointerDown(const PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::SetFromPointer(const PointerEventData& data) {
    const UiRect* area = sceneObject().GetComponent<UiRect>();
    glm::vec2 local;
    if (!IsInteractable() || !area || !area->ScreenPointToLocalPoint(data.position, local)) {
        return;
    }
    const Rect r = area->rect();
    if (r.width() > 0.0f) {
        // With a width of 200 and the pivot in the middle, r.min.x is -100, so local x 50 gives
        // 150 / 200 = 0.75.
        SetNormalizedValue((local.x - r.min.x) / r.width());
    }
}

void Slider::UpdateVisuals() const {
    const float n = normalizedValue();
    if (UiRect* fill = fillRect.get()) {
        fill->SetAnchors({0.0f, fill->anchorMin().y}, {n, fill->anchorMax().y});
    }
    if (UiRect* handle = handleRect.get()) {
        handle->SetAnchors({n, handle->anchorMin().y}, {n, handle->anchorMax().y});
    }
}

}  // namespace engine
