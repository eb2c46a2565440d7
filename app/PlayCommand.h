#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "InputOptions.h"

namespace CLI {
class App;
}

namespace cashcrop {

struct PlayOptions {
    std::string scene = "Boot";
    std::string dataDir;
    std::string configDir;         // empty: see ResolveConfigDir
    std::optional<uint64_t> seed;  // none: a new seed every run
    std::string script;
    double seconds = 0.0;  // above 0: quit after this many seconds of game, 1/60 s a frame
    bool fullscreen = false;
    InputOptions input;
};

// `cashcrop play`: the game in a window, played with the mouse, a finger or the keyboard.
// The caller runs it (RunPlay) when the command is chosen or implied.
CLI::App& AddPlayCommand(CLI::App& app, PlayOptions& options);
// kNoWindowExitCode when no window can be opened here. What stops the game is shown in the
// window until the player closes it (or --seconds run out) and exits kExitCannotStart.
int RunPlay(const PlayOptions& options);

}  // namespace cashcrop
