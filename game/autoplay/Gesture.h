#pragma once

#include <glm/glm.hpp>

namespace Main::Scripts::Autoplay {

// What the autoplayer's finger does in one frame.
struct Gesture {
    enum class Kind {
        Lift,   // no finger on the screen (standing still, or paying at an unlock point)
        Steer,  // a finger on the joystick, pushed by `stick` (length at most 1)
        Tap,    // a short touch at `screen` (pixels): a button, or the tap-to-start
    };
    Kind kind = Kind::Lift;
    glm::vec2 stick{0.0f};
    glm::vec2 screen{0.0f};

    [[nodiscard]] static Gesture Lift() { return {}; }
    [[nodiscard]] static Gesture Steer(glm::vec2 stick) { return {Kind::Steer, stick, {}}; }
    [[nodiscard]] static Gesture Tap(glm::vec2 screen) { return {Kind::Tap, {}, screen}; }
};

}  // namespace Main::Scripts::Autoplay
