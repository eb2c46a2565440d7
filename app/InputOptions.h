#pragma once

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

    // The run plays itself: it ends when the level is complete.
    [[nodiscard]] bool playsItself() const { return autoplay || !replay.empty(); }
};

// --autoplay and --replay FILE (and --record FILE when withRecord) on a command; each excludes
// the other and the command's --script.
void AddInputOptions(CLI::App& command, InputOptions& options, bool withRecord);
// Installs the chosen source on the session's world, wrapped in a recorder when asked; throws
// StartupError when a file cannot be read or written.
void UseInputOptions(Session& session, const InputOptions& options);

}  // namespace cashcrop
