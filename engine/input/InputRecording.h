#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "engine/input/Key.h"

namespace engine {

// The input changes of one frame, as they were applied to the input state, in order.
struct RecordedFrame {
    struct KeyChange {
        Key key = Key::W;
        bool down = false;
    };
    int64_t frame = 0;  // 1 = the first frame the source was polled
    std::vector<PointerEvent> pointer;
    std::vector<KeyChange> keys;
};

// Plays another source and writes what it applied each frame to a file, as JSON lines: a
// first line {"screen": [w, h]}, then one line for every frame with a change,
//   {"frame": 12, "pointer": [["down", x, y], ["move", x, y], ["up"]], "keys": [["down", "W"]]}
// Positions are screen pixels written so that they read back exactly, so a replay on the
// same screen applies the very same changes and the run repeats frame for frame.
class RecordingInput final : public InputSource {
public:
    // Throws std::runtime_error when the file cannot be written.
    RecordingInput(std::unique_ptr<InputSource> played, const std::filesystem::path& file);

    void Poll(InputState& state, const Clock& clock) override;

private:
    std::unique_ptr<InputSource> played_;
    std::ofstream out_;
    int64_t frame_ = 0;
    bool headerWritten_ = false;
};

// Plays a file written by RecordingInput back: frame n of the replay applies what frame n of
// the recorded run applied. Positions are scaled when the screen differs from the recorded one.
class ReplayInput final : public InputSource {
public:
    // Reads and checks the whole file. Throws std::invalid_argument naming the file, the line,
    // the frame and the field when it is not a recording.
    [[nodiscard]] static ReplayInput FromFile(const std::filesystem::path& file);
    // The same from text already open; `file` names it in messages.
    [[nodiscard]] static ReplayInput FromStream(std::istream& in,
                                                const std::filesystem::path& file);

    // The recorded frames, in order.
    [[nodiscard]] const std::vector<RecordedFrame>& frames() const { return frames_; }
    // Every recorded change has been applied.
    [[nodiscard]] bool finished() const { return next_ >= frames_.size(); }

    void Poll(InputState& state, const Clock& clock) override;

private:
    glm::vec2 screen_{static_cast<float>(InputState::kDefaultScreenWidth),
                      static_cast<float>(InputState::kDefaultScreenHeight)};
    std::vector<RecordedFrame> frames_;
    size_t next_ = 0;
    int64_t frame_ = 0;
};

}  // namespace engine
