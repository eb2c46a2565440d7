#pragma once

namespace engine {

// Settings of the running program that game code may change.
class Application {
public:
    // Frames per second the window's loop aims for; -1 leaves it to the platform. Headless
    // runs step at their own fixed frame time and ignore it.
    static inline int targetFrameRate = -1;
    // Set by game code to stop the game where it is, as Esc does in the window, so that a
    // developer can look at the frame. The window takes the request at the end of the frame;
    // headless runs have nobody to look and leave it be.
    static inline bool pauseRequested = false;
};

}  // namespace engine
