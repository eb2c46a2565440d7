#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/PointerReceiver.h"
#include "engine/ui/UiRect.h"

namespace engine {

// The on-screen joystick that appears where the finger lands. It sits on a screen-wide UI
// area with a raycast target, below the other widgets: a press that begins over a button
// goes to the button and never reaches the joystick.
//
// A press shows the background centred under the finger; dragging moves the handle and
// sets the raw input to the finger's offset from that centre divided by the background
// radius (length at most 1, zero inside the dead zone). Releasing clears the input and
// hides the background. While no finger steers, W A S D and the arrow keys set the input.
//
// The pointer over the joystick's area does not count as "over the UI".
class FloatingJoystick final : public PointerReceiver {
public:
    enum class Axis { Horizontal, Vertical };

    // How far the handle travels, in background radii, at full input.
    float handleRange = 1.0f;
    // Input lengths up to this read as zero.
    float deadZone = 0.0f;
    // Canvas units (reference pixels); the background is shown at twice this size.
    float backgroundRadius = 150.0f;
    bool snapX = false;
    bool snapY = false;
    bool keyboardSteering = true;
    // Both optional: the ring shown under the finger, and the knob inside it (a child of the
    // background with centred anchors).
    Ref<UiRect> background;
    Ref<UiRect> handle;

    // The raw input, x to the right and y up, length at most 1. Game code may write it
    // (holding the joystick at rest); the next drag or key sets it again.
    glm::vec2 input{0.0f};
    // Raised at the start of every press, before the press moves the joystick, and when
    // keys start to steer.
    Event<> OnJoystick;

    // (Horizontal, Vertical), shortened to length 1 when snapping makes it longer.
    [[nodiscard]] glm::vec2 Direction() const;
    [[nodiscard]] float Horizontal() const;
    [[nodiscard]] float Vertical() const;
    // A value of the input on one axis snapped to -1, 0 or 1 by the input's direction:
    // eight ways, each 45 degrees wide.
    [[nodiscard]] float SnapFloat(float value, Axis axis) const;
    // A finger is steering.
    [[nodiscard]] bool IsPressed() const { return pressed_; }
    // Puts the handle back in the centre of the background. The input is left as it is.
    void ResetJoystick();

    [[nodiscard]] bool Receives(PointerEventKind kind) const override;
    [[nodiscard]] bool countsAsPointerOverUI() const override { return false; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SteerWithKeys();
    void EndPress();
    void PlaceHandle() const;
    void ShowBackground(bool visible) const;
    [[nodiscard]] glm::vec2 ApplyDeadZone(glm::vec2 value) const;

    bool pressed_ = false;
    bool steeringWithKeys_ = false;
    // Where the press began, in the area's own space.
    glm::vec2 pressCenter_{0.0f};
    Subscription keySteering_;
};

}  // namespace engine
