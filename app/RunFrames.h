#pragma once

#include <cmath>
#include <cstdint>

namespace cashcrop {

// Every run steps the game in frames of this length, headless and in the window alike, so
// the same input plays the same game everywhere.
inline constexpr float kFrameSeconds = 1.0f / 60.0f;

// The frames a run of `seconds` steps: one conversion for every command, so a window replay
// stops on the frame where `sim` stopped.
[[nodiscard]] inline int64_t FramesOf(double seconds) {
    return std::llround(seconds * 60.0);
}

}  // namespace cashcrop
