#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerReceiver.h"

namespace engine {

// A pressable widget: a press that goes down and comes up over it raises onClick, unless
// the button (or a canvas group above it) is not interactable. A button that cannot be
// pressed still hides what lies below it from the pointer.
class Button final : public PointerReceiver {
public:
    // The tint the UI pass multiplies into targetGraphic's colour in each state.
    struct Colors {
        glm::vec4 normal{1.0f};
        glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
        glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable = true;
    Event<> onClick;
    // Raised for a click of any button, before its own onClick: feedback every button
    // shares, such as a tap sound.
    static inline Event<> OnAnyClick;
    Colors colors;
    Ref<Graphic> targetGraphic;

    // Its own flag and the canvas groups above it allow pressing.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool isPressed() const { return pressed_; }
    [[nodiscard]] glm::vec4 TintColor() const;

    [[nodiscard]] bool Receives(PointerEventKind kind) const override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    void OnDisable() override { pressed_ = false; }

private:
    bool pressed_ = false;
};

}  // namespace engine
