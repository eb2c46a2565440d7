#pragma once

namespace engine {

// Settings of the running program that game code may change.
class Application {
public:
    // Frames per second the window's loop aims for; -1 leaves it to the platform. Headless
    // runs step at their own fixed frame time and ignore it.
    static inline int targetFrameRate = -1;
};

}  // namespace engine
