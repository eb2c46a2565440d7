#pragma once

#include <cstdint>
#include <string>

#include "InputOptions.h"

namespace CLI {
class App;
}

namespace cashcrop {

struct ScreenshotOptions {
    std::string scene;
    double seconds = 3.0;
    uint64_t seed = 1;
    std::string script;
    std::string dataDir;    // empty: a fresh saved state, thrown away afterwards
    std::string configDir;  // empty: the default settings, nothing written
    std::string out;
    int width = 450;
    int height = 975;
    InputOptions input;
};

// `cashcrop screenshot`: runs a scene in a window at a fixed 1/60 s per frame and writes
// the last frame, as the player sees it, to a PNG file.
void AddScreenshotCommand(CLI::App& app, ScreenshotOptions& options, int& exitCode);
int RunScreenshot(const ScreenshotOptions& options);

}  // namespace cashcrop
