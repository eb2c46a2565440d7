/*
 * Turns a finger or the keyboard into one input vector and keeps the ring and knob in step with
 * it. Pointer events set the input from the finger's offset to the press point; a subscription to
 * the event system steers with keys while no finger is down. Both paths go through ApplyDeadZone
 * and then PlaceHandle, which reads the input just stored. The two steering flags decide who may
 * clear the input.
 */
#include "engine/input/FloatingJoystick.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

constexpr glm::vec2 kCenter{0.5f};

}  // namespace

void FloatingJoystick::OnStart() {
    // Not when created: a builder may hand the background over after adding the joystick.
    ShowBackground(false);
}

void FloatingJoystick::OnEnable() {
    // Keys are read after the pointer events, so a press delivered just before has already set
    // pressed_ and wins.
    keySteering_ = sceneObject().world().System<EventSystem>().OnPointerEventsDelivered.Subscribe(
        [this] { SteerWithKeys(); });
}

void FloatingJoystick::OnDisable() {
    keySteering_.Reset();
    // Without a finger or keys steering, a value that game code wrote to the input survives the
    // disable.
    if (pressed_ || steeringWithKeys_) {
        EndPress();
    }
}

bool FloatingJoystick::Receives(PointerEventKind kind) const {
    return kind != PointerEventKind::Click;
}

void FloatingJoystick::OnPointerDown(const PointerEventData& data) {
    // Listeners run first and may disable the joystick, which the check below then notices. They
    // also hear presses that are refused there.
    OnJoystick.Raise();
    const UiRect* area = sceneObject().GetComponent<UiRect>();
    glm::vec2 local;
    if (!isActiveAndEnabled() || !area || !area->ScreenPointToLocalPoint(data.position, local)) {
        return;
    }
    pressed_ = true;
    steeringWithKeys_ = false;
    pressCenter_ = local;
    if (UiRect* ring = background.get()) {
        // With the pivot in the middle, the position set below is the ring's centre, right under
        // the finger.
        ring->SetPivot(kCenter);
        ring->SetSizeDelta(glm::vec2(2.0f * backgroundRadius));
        ring->transform().SetPosition(area->transform().TransformPoint(glm::vec3(local, 0.0f)));
        ShowBackground(true);
    }
    // The offset from the press point is zero here, so this clears any input left by the keys and
    // centres the knob.
    OnDrag(data);
}

void FloatingJoystick::OnDrag(const PointerEventData& data) {
    const UiRect* area = sceneObject().GetComponent<UiRect>();
    glm::vec2 local;
    if (!pressed_ || backgroundRadius <= 0.0f || !area ||
        !area->ScreenPointToLocalPoint(data.position, local)) {
        return;
    }
    // With a radius of 150, a finger 75 units to the right gives (0.5, 0); one 300 units up gives
    // length 2, shortened to (0, 1).
    input = ApplyDeadZone((local - pressCenter_) / backgroundRadius);
    PlaceHandle();
}

void FloatingJoystick::OnPointerUp(const PointerEventData& /*data*/) {
    EndPress();
}

void FloatingJoystick::EndPress() {
    pressed_ = false;
    steeringWithKeys_ = false;
    input = glm::vec2(0.0f);
    PlaceHandle();
    ShowBackground(false);
}

void FloatingJoystick::SteerWithKeys() {
    if (!keyboardSteering || pressed_) {
        return;
    }
    const glm::vec2 keys = sceneObject().world().System<InputSystem>().state().keyDirection();
    if (keys != glm::vec2(0.0f)) {
        if (!steeringWithKeys_) {
            OnJoystick.Raise();  // starting to steer with keys is a press too
            steeringWithKeys_ = true;
        }
        input = ApplyDeadZone(keys);
        PlaceHandle();
    } else if (steeringWithKeys_) {
        // Only the release of the keys clears the input: game code may have set it.
        input = glm::vec2(0.0f);
        steeringWithKeys_ = false;
        PlaceHandle();
    }
}

// Lengths above the dead zone are not rescaled: with a dead zone of 0.2, an input of 0.25 stays
// 0.25.
glm::vec2 FloatingJoystick::ApplyDeadZone(glm::vec2 value) const {
    const float length = glm::length(value);
    if (length <= deadZone || length == 0.0f) {
        return glm::vec2(0.0f);
    }
    return length > 1.0f ? value / length : value;
}

void FloatingJoystick::PlaceHandle() const {
    if (UiRect* knob = handle.get()) {
        knob->SetAnchoredPosition(input * backgroundRadius * handleRange);
    }
}

void FloatingJoystick::ShowBackground(bool visible) const {
    if (UiRect* ring = background.get()) {
        ring->sceneObject().SetActive(visible);
    }
}

void FloatingJoystick::ResetJoystick() {
    if (UiRect* ring = background.get()) {
        ring->SetPivot(kCenter);
    }
    if (UiRect* knob = handle.get()) {
        // Centred anchors and pivot make an anchored position of zero the middle of the ring,
        // which PlaceHandle relies on.
        knob->SetAnchors(kCenter, kCenter);
        knob->SetPivot(kCenter);
        knob->SetAnchoredPosition(glm::vec2(0.0f));
    }
}

float FloatingJoystick::Horizontal() const {
    return snapX ? SnapFloat(input.x, Axis::Horizontal) : input.x;
}

float FloatingJoystick::Vertical() const {
    return snapY ? SnapFloat(input.y, Axis::Vertical) : input.y;
}

glm::vec2 FloatingJoystick::Direction() const {
    // Snapping both axes on a diagonal gives (1, 1), length 1.41, shortened to about (0.71, 0.71).
    const glm::vec2 direction{Horizontal(), Vertical()};
    const float length = glm::length(direction);
    return length > 1.0f ? direction / length : direction;
}

float FloatingJoystick::SnapFloat(float value, Axis axis) const {
    const float length = glm::length(input);
    if (value == 0.0f || length == 0.0f) {
        return value;
    }
    // 0 degrees: straight up; 90: sideways; 180: straight down.
    const float fromUp = glm::degrees(std::acos(glm::clamp(input.y / length, -1.0f, 1.0f)));
    // An input of (0.3, 0.9) is about 18 degrees from up, so the horizontal axis snaps to 0 and
    // the vertical one to 1. Between 22.5 and 67.5 degrees neither test holds and both axes snap
    // to full.
    const bool nearVertical = fromUp < 22.5f || fromUp > 157.5f;
    const bool nearHorizontal = fromUp > 67.5f && fromUp < 112.5f;
    if ((axis == Axis::Horizontal && nearVertical) || (axis == Axis::Vertical && nearHorizontal)) {
        return 0.0f;
    }
    return value > 0.0f ? 1.0f : -1.0f;
}

}  // namespace engine
