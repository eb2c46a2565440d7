#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace CLI {
class App;
}

namespace cashcrop {

struct PrefsOptions {
    std::string dataDir;
};

// `cashcrop prefs show|reset`: reads or wipes the saved state.
void AddPrefsCommand(CLI::App& app, PrefsOptions& options, int& exitCode);
// Every stored key of the open store: {"key": value, ...}.
[[nodiscard]] nlohmann::json PrefsAsJson();

}  // namespace cashcrop
