#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace cashcrop {

struct PlayOptions {
    std::string scene = "Boot";
    std::string dataDir;
    std::optional<uint64_t> seed;  // none: a new seed every run
    std::string script;
    double seconds = 0.0;  // above 0: quit after this much real time
    bool fullscreen = false;
};

// `cashcrop play`: the game in a window, played with the mouse, a finger or the keyboard.
// The caller runs it (RunPlay) when the command is chosen or implied.
CLI::App& AddPlayCommand(CLI::App& app, PlayOptions& options);
// kNoWindowExitCode when no window can be opened here. What stops the game is shown in the
// window until the player closes it (or --seconds run out) and exits kExitCannotStart.
int RunPlay(const PlayOptions& options);

}  // namespace cashcrop
