#pragma once

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerReceiver.h"
#include "engine/ui/UiRect.h"

namespace engine {

// A value between minValue and maxValue, set from code or by pressing and dragging along
// the slider's rectangle from left (minValue) to right (maxValue). The optional fill and
// handle rectangles follow the value through their horizontal anchors.
class Slider final : public PointerReceiver {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<UiRect> fillRect;
    Ref<UiRect> handleRect;
    // Raised with the new value whenever SetValue or the pointer changes it.
    Event<float> onValueChanged;

    [[nodiscard]] float value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as 0..1 between minValue and maxValue.
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float normalized);
    [[nodiscard]] bool IsInteractable() const;

    [[nodiscard]] bool Receives(PointerEventKind kind) const override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    [[nodiscard]] float Clamp(float value) const;
    void Set(float value, bool notify);
    void SetFromPointer(const PointerEventData& data);
    void UpdateVisuals() const;

    float value_ = 0.0f;
};

}  // namespace engine
