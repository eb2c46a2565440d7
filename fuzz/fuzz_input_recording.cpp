// Feeds arbitrary text to the reader of input recordings (--replay): a file that is not a
// recording must be refused with std::invalid_argument, never crash; one that is read must
// replay into the input state without harm.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/input/InputRecording.h"
#include "engine/input/InputState.h"
#include "engine/time/Time.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    try {
        engine::ReplayInput replay = engine::ReplayInput::FromStream(text, "fuzz.jsonl");
        engine::InputState state;
        engine::Clock clock;
        const int64_t last = replay.frames().empty() ? 0 : replay.frames().back().frame;
        // Frames can be far apart; a few hundred polls show the replay at work.
        for (int64_t frame = 0; frame < std::min<int64_t>(last, 300); ++frame) {
            state.BeginFrame();
            replay.Poll(state, clock);
        }
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
