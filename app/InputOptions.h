#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace CLI {
class App;
}

namespace cashcrop {

class Session;

// Where a run's input comes from besides the window or a script: the autoplayer, or a
// recording played back; and whether to record what was applied.
struct InputOptions {
    bool autoplay = false;
    std::string replay;
    std::string record;
    // A run that plays itself ends once this many levels are complete, one after the other.
    int32_t levels = 1;

    // The run plays itself: it ends when its levels are complete.
    [[nodiscard]] bool playsItself() const { return autoplay || !replay.empty(); }
    // The levels to complete before the run ends; 0 when only the time limit ends it.
    [[nodiscard]] size_t levelsToPlay() const {
        return playsItself() ? static_cast<size_t>(levels) : 0;
    }
};

// --autoplay and --replay FILE (and --record FILE when withRecord) on a command; each excludes
// the other and the command's --script.
void AddInputOptions(CLI::App& command, InputOptions& options, bool withRecord);
// Installs the chosen source on the session's world, wrapped in a recorder when asked; throws
// StartupError when a file cannot be read or written.
void UseInputOptions(Session& session, const InputOptions& options);

}  // namespace cashcrop
