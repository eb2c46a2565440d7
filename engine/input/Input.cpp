/*
 * Forwards each query to the InputSystem of the current world. The world is looked up again on
 * every read, so nothing is cached here and answers follow a change of current world.
 */
#include "engine/input/Input.h"

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

const InputState& State() {
    return World::Current().System<InputSystem>().state();
}

}  // namespace

bool Input::GetMouseButton(int button) {
    // Other buttons are answered without looking up the world.
    return button == 0 && State().pointerHeld();
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().pointerPressedThisFrame();
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().pointerReleasedThisFrame();
}

glm::vec2 Input::mousePosition() {
    return State().pointerPosition();
}

int Input::touchCount() {
    return State().touchCount();
}

Touch Input::GetTouch(int index) {
    const InputState& state = State();
    // The default Touch stands for both an index other than 0 and a screen without touches, so
    // callers need not check touchCount() first.
    if (index != 0 || state.touchCount() == 0) {
        return Touch{};
    }
    return state.touch();
}

bool Input::GetKey(Key key) {
    return State().keyHeld(key);
}

bool Input::GetKeyDown(Key key) {
    return State().keyPressedThisFrame(key);
}

bool Input::GetKeyUp(Key key) {
    return State().keyReleasedThisFrame(key);
}

glm::vec2 Input::KeyDirection() {
    return State().keyDirection();
}

int Input::screenWidth() {
    return State().screenWidth();
}

int Input::screenHeight() {
    return State().screenHeight();
}

}  // namespace engine
