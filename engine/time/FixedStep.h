#pragma once

namespace engine {

// Turns the real time between the loops of a window into whole frames of one fixed length,
// so the game steps exactly as a headless run does however often the display draws: the
// time left over waits for the next loop. A stall (a dragged window, a breakpoint) owes at
// most a few frames; the rest is dropped rather than caught up in a burst.
class FixedStep {
public:
    explicit FixedStep(double frameSeconds = 1.0 / 60.0, int mostFramesPerLoop = 4)
        : frameSeconds_(frameSeconds), mostFramesPerLoop_(mostFramesPerLoop) {}

    // The frames to step for `realSeconds` more of real time.
    [[nodiscard]] int FramesDue(double realSeconds);
    // Forgets the time owed (after a pause).
    void Reset() { owed_ = 0.0; }

    [[nodiscard]] double frameSeconds() const { return frameSeconds_; }

private:
    double frameSeconds_;
    int mostFramesPerLoop_;
    double owed_ = 0.0;
};

}  // namespace engine
