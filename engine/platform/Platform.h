#pragma once

namespace engine {

class World;

// What the program runs on: a window with real input, or nothing at all (headless).
// The loop is: BeginFrame (events, input) -> World::Step(FrameDeltaSeconds()) -> EndFrame.
class Platform {
public:
    virtual ~Platform() = default;

    // Delivers the platform's events to the world: input, focus changes, quit.
    virtual void BeginFrame(World& world) = 0;
    // Real seconds the coming frame stands for.
    [[nodiscard]] virtual float FrameDeltaSeconds() = 0;
    // Shows the frame (swaps buffers); nothing for headless runs.
    virtual void EndFrame(World& /*world*/) {}
    [[nodiscard]] virtual bool hasWindow() const = 0;
    // The user or a script asked to quit.
    [[nodiscard]] virtual bool quitRequested() const = 0;
};

}  // namespace engine
