#pragma once

namespace engine {

struct Clock;
class InputState;

// Where pointer and key changes come from: the window's events, or a script in headless runs.
// The input system polls its source once at the start of every frame.
class InputSource {
public:
    virtual ~InputSource() = default;

    // Writes the changes that are due this frame into the state.
    virtual void Poll(InputState& state, const Clock& clock) = 0;
};

}  // namespace engine
