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
    std::optional<uint64_t> seed;  // none: a new seed every run
    std::string script;
    double seconds = 0.0;  // above 0: quit after this much real time
    bool fullscreen = false;
    InputOptions input;
};

// `cashcrop play`: the game in a window, played with the mouse, a finger or the keyboard.
void AddPlayCommand(CLI::App& app, PlayOptions& options, int& exitCode);
// kNoWindowExitCode when no window can be opened here.
int RunPlay(const PlayOptions& options);

}  // namespace cashcrop
