/*
 * Reads the rotated file and then the current one, line by line, into a single list. A file that
 * does not exist yields no lines, so it adds neither events nor skipped lines.
 */
#include "game/services/publisher/AnalyticsLog.h"

#include <fstream>
#include <string>

#include "game/services/publisher/AnalyticsSink.h"

namespace Publisher {
namespace {

void ReadFile(const std::filesystem::path& file, AnalyticsLog& log) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) {
            continue;
        }
        // With exceptions switched off, broken JSON comes back as a discarded value that can be
        // counted.
        auto event = nlohmann::ordered_json::parse(line, nullptr, false);
        if (event.is_discarded() || !event.is_object() || !event.contains("name")) {
            ++log.skippedLines;
            continue;
        }
        log.events.push_back(std::move(event));
    }
}

}  // namespace

AnalyticsLog AnalyticsLog::Read(const std::filesystem::path& dir) {
    AnalyticsLog log;
    ReadFile(dir / AnalyticsSink::kRotatedFileName, log);
    ReadFile(dir / AnalyticsSink::kFileName, log);
    return log;
}

}  // namespace Publisher
