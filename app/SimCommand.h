#pragma once

#include <cstdint>
#include <string>

#include "InputOptions.h"

namespace CLI {
class App;
}

namespace cashcrop {

struct SimOptions {
    std::string scene = "Boot";
    double seconds = 10.0;
    uint64_t seed = 1;
    std::string dataDir;
    std::string configDir;  // empty: see ResolveConfigDir
    std::string script;
    bool dumpPrefs = false;
    bool profile = false;
    double warmUpSeconds = 5.0;  // frames the profile leaves out of its figures
    InputOptions input;
};

// `cashcrop sim`: runs the game headless at a fixed frame time and prints a JSON summary.
void AddSimCommand(CLI::App& app, SimOptions& options, int& exitCode);
int RunSim(const SimOptions& options);

}  // namespace cashcrop
