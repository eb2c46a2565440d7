#pragma once

#include <glm/glm.hpp>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

// Static view of the current world's input, readable from any component.
//
// Screen positions are pixels with the origin at the bottom-left corner of the screen, x to
// the right and y up. The primary pointer is the left mouse button or the first finger;
// it also reads as touch 0, so "a finger is on the screen" holds for a held mouse button.
// Only button 0 is tracked; other buttons read as never pressed.
class Input {
public:
    // Held down.
    [[nodiscard]] static bool GetMouseButton(int button);
    // Went down, or up, in this frame.
    [[nodiscard]] static bool GetMouseButtonDown(int button);
    [[nodiscard]] static bool GetMouseButtonUp(int button);
    [[nodiscard]] static glm::vec2 mousePosition();

    [[nodiscard]] static int touchCount();
    // Index 0 only; other indexes give an ended touch at the origin.
    [[nodiscard]] static Touch GetTouch(int index);

    [[nodiscard]] static bool GetKey(Key key);
    [[nodiscard]] static bool GetKeyDown(Key key);
    [[nodiscard]] static bool GetKeyUp(Key key);
    // W A S D and the arrow keys as a direction of length at most 1 (x right, y up); the
    // floating joystick reads it while no finger steers.
    [[nodiscard]] static glm::vec2 KeyDirection();

    // The window's size, or the simulated screen's (1125 x 2436 unless set) in headless runs.
    [[nodiscard]] static int screenWidth();
    [[nodiscard]] static int screenHeight();
};

}  // namespace engine
