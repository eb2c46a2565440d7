#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

union SDL_Event;

namespace engine {

// Turns the window's SDL events into the game's input state, in one place: the mouse is
// the primary pointer (and counts as a touch), real touches come from finger events, and
// WASD / arrow keys / the gamepad's left stick give a walking direction. Positions are in
// framebuffer pixels with the origin at the bottom-left corner, y up.
class SdlInputSource {
public:
    enum class Phase { Began, Moved, Stationary, Ended };
    struct Touch {
        int64_t id;  // the mouse is -1; fingers keep SDL's id
        glm::vec2 position;
        glm::vec2 delta;
        Phase phase;
    };
    struct Pointer {
        glm::vec2 position{0.0f};
        bool held = false;
        bool pressed = false;   // went down this frame
        bool released = false;  // went up this frame
    };

    SdlInputSource();

    // Starts a frame: ended touches go, the others become stationary until they move.
    void BeginFrame();
    // windowSize and drawableSize convert window coordinates to framebuffer pixels.
    // True when the event was input.
    bool Handle(const SDL_Event& event, glm::ivec2 windowSize, glm::ivec2 drawableSize);
    // Merges the stick into the walking direction; called once per frame after the events.
    void SetStick(glm::vec2 stick) { stick_ = stick; }
    // Lets go of everything (the window lost focus, the overlay took the mouse).
    void ReleaseAll();

    [[nodiscard]] const Pointer& pointer() const { return pointer_; }
    [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
    // SDL scancodes.
    [[nodiscard]] bool KeyHeld(int scancode) const;
    [[nodiscard]] bool KeyPressed(int scancode) const;
    // From the keys and the stick: x right, y forward, length at most 1.
    [[nodiscard]] glm::vec2 moveDirection() const;

private:
    static constexpr int64_t kMouseTouch = -1;
    void Press(int64_t id, glm::vec2 position);
    void Move(int64_t id, glm::vec2 position);
    void Release(int64_t id, glm::vec2 position);
    Touch* Find(int64_t id);

    Pointer pointer_;
    std::vector<Touch> touches_;
    std::bitset<512> held_;
    std::bitset<512> pressedThisFrame_;
    glm::vec2 stick_{0.0f};
};

}  // namespace engine
