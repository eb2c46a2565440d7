#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace CLI {
class App;
}

namespace cashcrop {

struct AnalyticsOptions {
    std::string dataDir;
    size_t tail = 0;  // 0: every event
    bool json = false;
};

// `cashcrop analytics`: prints the analytics file of a data folder, a line an event.
void AddAnalyticsCommand(CLI::App& app, AnalyticsOptions& options, int& exitCode);
// One event as a line for people: time (UTC), service, name, level, key=value parameters.
[[nodiscard]] std::string DescribeEvent(const nlohmann::ordered_json& event);

}  // namespace cashcrop
