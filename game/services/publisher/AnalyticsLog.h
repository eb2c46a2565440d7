#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace Publisher {

// Reading back the analytics file of a data folder (see AnalyticsSink for its format).
struct AnalyticsLog {
    // Every event, oldest first: the rotated file's lines, then the current file's. Keys keep
    // the order they were written in.
    std::vector<nlohmann::ordered_json> events;
    // Lines that are not a whole event: a line torn by a killed process.
    size_t skippedLines = 0;

    [[nodiscard]] static AnalyticsLog Read(const std::filesystem::path& dir);
};

}  // namespace Publisher
