#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

enum class PointerAction { Press, Move, Release };

// One change of the primary pointer, in the order it happened within the frame.
struct PointerEvent {
    PointerAction action = PointerAction::Move;
    glm::vec2 position{0.0f};
};

// The pointer, key and screen state of the current frame. Positions are screen pixels with
// the origin at the bottom-left corner, x to the right and y up.
//
// Input sources write it while the input system polls them, at the start of the frame. A
// release that arrives in the same frame as its press is held back to the start of the next
// frame, so every press is seen held for at least one frame and "went down" and "went up"
// never land in the same frame for one press.
class InputState {
public:
    static constexpr int kDefaultScreenWidth = 1125;
    static constexpr int kDefaultScreenHeight = 2436;

    // --- written by input sources ---
    void PressPointer(glm::vec2 position);
    void MovePointer(glm::vec2 position);
    void ReleasePointer();
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void SetScreenSize(int width, int height);

    // Clears the flags of the previous frame and applies the releases held back from it.
    void BeginFrame();

    // --- read by the game ---
    [[nodiscard]] bool pointerHeld() const { return pointerHeld_; }
    [[nodiscard]] bool pointerPressedThisFrame() const { return pointerPressed_; }
    [[nodiscard]] bool pointerReleasedThisFrame() const { return pointerReleased_; }
    [[nodiscard]] glm::vec2 pointerPosition() const { return pointerPosition_; }
    // This frame's pointer changes in order, for the UI event system.
    [[nodiscard]] const std::vector<PointerEvent>& pointerEvents() const { return events_; }

    // The primary pointer seen as a finger: one touch while it is held and in the frame it
    // is released.
    [[nodiscard]] int touchCount() const { return pointerHeld_ || pointerReleased_ ? 1 : 0; }
    [[nodiscard]] Touch touch() const;

    [[nodiscard]] bool keyHeld(Key key) const { return keys_[Index(key)].held; }
    [[nodiscard]] bool keyPressedThisFrame(Key key) const { return keys_[Index(key)].pressed; }
    [[nodiscard]] bool keyReleasedThisFrame(Key key) const { return keys_[Index(key)].released; }
    // W A S D and the arrow keys as a direction of length at most 1 (x right, y up).
    [[nodiscard]] glm::vec2 keyDirection() const;

    [[nodiscard]] int screenWidth() const { return screenWidth_; }
    [[nodiscard]] int screenHeight() const { return screenHeight_; }

private:
    struct KeyState {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };
    struct KeyEvent {
        Key key;
        bool press;
    };

    [[nodiscard]] static size_t Index(Key key) { return static_cast<size_t>(key); }
    void ApplyPointer(PointerEvent event);
    void ApplyKey(KeyEvent event);

    bool pointerHeld_ = false;
    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
    glm::vec2 pointerPosition_{0.0f};
    glm::vec2 frameStartPosition_{0.0f};
    std::vector<PointerEvent> events_;
    std::vector<PointerEvent> heldBackPointer_;
    std::array<KeyState, kKeyCount> keys_{};
    std::vector<KeyEvent> heldBackKeys_;
    int screenWidth_ = kDefaultScreenWidth;
    int screenHeight_ = kDefaultScreenHeight;
};

}  // namespace engine
