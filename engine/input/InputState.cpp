/*
 * Turns pointer and key changes into the held state and the per-frame flags. The public writers
 * wrap their arguments in an event and pass it to ApplyPointer or ApplyKey, which drop changes
 * that alter nothing and queue those that must wait. BeginFrame has to run before a frame's new
 * changes, since it clears the flags and then replays both queues through the same two functions.
 * Pointer and keys queue separately, so a waiting key release does not delay the pointer.
 */
#include "engine/input/InputState.h"

#include <algorithm>
#include <utility>

namespace engine {

void InputState::PressPointer(glm::vec2 position) {
    ApplyPointer({PointerAction::Press, position});
}

void InputState::MovePointer(glm::vec2 position) {
    ApplyPointer({PointerAction::Move, position});
}

void InputState::ReleasePointer() {
    ApplyPointer({PointerAction::Release, pointerPosition_});
}

void InputState::PressKey(Key key) {
    ApplyKey({key, true});
}

void InputState::ReleaseKey(Key key) {
    ApplyKey({key, false});
}

void InputState::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

void InputState::BeginFrame() {
    pointerPressed_ = false;
    pointerReleased_ = false;
    // Taken before the replay below, so a replayed move or press still counts in this frame's
    // deltaPosition.
    frameStartPosition_ = pointerPosition_;
    events_.clear();
    for (KeyState& k : keys_) {
        k.pressed = false;
        k.released = false;
    }
    // Replayed through the same rules: a press held back behind a release may hold back the
    // release that follows it again.
    std::vector<PointerEvent> pointer = std::exchange(heldBackPointer_, {});
    // Down, up, down, up sent in one frame spreads over three: the first down now, up and down in
    // the next, the last up in the third.
    for (const PointerEvent& e : pointer) {
        ApplyPointer(e);
    }
    std::vector<KeyEvent> keys = std::exchange(heldBackKeys_, {});
    for (const KeyEvent& e : keys) {
        ApplyKey(e);
    }
}

void InputState::ApplyPointer(PointerEvent event) {
    if (!heldBackPointer_.empty()) {
        heldBackPointer_.push_back(event);  // keeps the order behind a held-back release
        return;
    }
    switch (event.action) {
        case PointerAction::Press:
            if (pointerHeld_) {
                return;
            }
            pointerHeld_ = true;
            pointerPressed_ = true;
            pointerPosition_ = event.position;
            break;
        case PointerAction::Move:
            // A move to the same spot adds no event.
            if (event.position == pointerPosition_) {
                return;
            }
            pointerPosition_ = event.position;
            break;
        case PointerAction::Release:
            if (!pointerHeld_) {
                return;
            }
            if (pointerPressed_) {
                heldBackPointer_.push_back(event);
                return;
            }
            pointerHeld_ = false;
            pointerReleased_ = true;
            // A release queued behind a waiting press noted the position from before that press,
            // so it takes the current one.
            event.position = pointerPosition_;
            break;
    }
    events_.push_back(event);
}

void InputState::ApplyKey(KeyEvent event) {
    // All keys share one queue: a waiting release of W also delays a later press of D.
    if (!heldBackKeys_.empty()) {
        heldBackKeys_.push_back(event);
        return;
    }
    KeyState& k = keys_[Index(event.key)];
    if (event.press) {
        if (!k.held) {
            k.held = true;
            k.pressed = true;
        }
    } else if (k.held) {
        if (k.pressed) {
            heldBackKeys_.push_back(event);
            return;
        }
        k.held = false;
        k.released = true;
    }
}

Touch InputState::touch() const {
    Touch t;
    t.position = pointerPosition_;
    t.deltaPosition = pointerPosition_ - frameStartPosition_;
    // The order decides when both flags are set: a replayed release followed by a new press
    // reports Began.
    if (pointerPressed_) {
        t.phase = TouchPhase::Began;
    } else if (pointerReleased_) {
        t.phase = TouchPhase::Ended;
    } else if (t.deltaPosition != glm::vec2(0.0f)) {
        t.phase = TouchPhase::Moved;
    } else {
        t.phase = TouchPhase::Stationary;
    }
    return t;
}

glm::vec2 InputState::keyDirection() const {
    auto axis = [this](Key positive, Key positiveAlt, Key negative, Key negativeAlt) {
        const bool plus = keyHeld(positive) || keyHeld(positiveAlt);
        const bool minus = keyHeld(negative) || keyHeld(negativeAlt);
        return static_cast<float>(plus) - static_cast<float>(minus);
    };
    const glm::vec2 direction{axis(Key::D, Key::RightArrow, Key::A, Key::LeftArrow),
                              axis(Key::W, Key::UpArrow, Key::S, Key::DownArrow)};
    // W and D give (1, 1), of length 1.414, scaled to about (0.707, 0.707); opposite keys give
    // zero, which is never divided.
    const float length = glm::length(direction);
    return length > 1.0f ? direction / length : direction;
}

}  // namespace engine
