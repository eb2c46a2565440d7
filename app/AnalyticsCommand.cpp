/*
 * Adds a subcommand that reads the analytics log of a data folder and prints its events, as JSON
 * or as lines for people. Registration binds the options and the exit code by reference, so both
 * must outlive the parse, during which the callback prints and stores its result.
 */
#include "AnalyticsCommand.h"

#include <ctime>
#include <iostream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "DataDir.h"
#include "game/services/publisher/AnalyticsLog.h"

namespace cashcrop {
namespace {

// For example, 61005 gives 61 whole seconds and a rest of 5, printed as "1970-01-01 00:01:01.005".
std::string UtcTime(int64_t millisecondsSince1970) {
    const std::time_t seconds = millisecondsSince1970 / 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &utc);
    return fmt::format("{}.{:03}", text, millisecondsSince1970 % 1000);
}

// Strings come out bare, since dump() would put them in quotes; other values print as their JSON.
std::string Text(const nlohmann::ordered_json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

int Print(const AnalyticsOptions& options) {
    const auto dir = ResolveDataDir(options.dataDir);
    const Publisher::AnalyticsLog log = Publisher::AnalyticsLog::Read(dir);
    // With 10 events and a tail of 3, printing starts at index 7. The size check also keeps the
    // unsigned subtraction from wrapping when the tail is longer than the log.
    const size_t first =
        options.tail > 0 && options.tail < log.events.size() ? log.events.size() - options.tail : 0;
    for (size_t i = first; i < log.events.size(); ++i) {
        std::cout << (options.json ? log.events[i].dump() : DescribeEvent(log.events[i])) << '\n';
    }
    // Goes to standard error, so that standard output carries event lines alone.
    if (log.skippedLines > 0) {
        std::cerr << log.skippedLines << " torn line(s) skipped\n";
    }
    return 0;
}

}  // namespace

std::string DescribeEvent(const nlohmann::ordered_json& event) {
    std::string line = UtcTime(event.value("time", int64_t{0}));
    line += "  " + Text(event.value("service", nlohmann::ordered_json("?")));
    line += "  " + Text(event.value("name", nlohmann::ordered_json("?")));
    // A null level is left out just like a missing one.
    if (const auto level = event.find("level"); level != event.end() && !level->is_null()) {
        line += "  level " + Text(*level);
    }
    if (const auto parameters = event.find("parameters"); parameters != event.end()) {
        for (const auto& [key, value] : parameters->items()) {
            line += "  " + key + "=" + Text(value);
        }
    }
    return line;
}

void AddAnalyticsCommand(CLI::App& app, AnalyticsOptions& options, int& exitCode) {
    CLI::App* analytics =
        app.add_subcommand("analytics", "Print the analytics events kept in the data folder");
    analytics->add_option("--data-dir", options.dataDir, "Folder of the saved state and the log");
    analytics->add_option("--tail", options.tail, "Print only the last N events");
    analytics->add_flag("--json", options.json, "Print each event as its JSON line");
    analytics->callback([&options, &exitCode] { exitCode = Print(options); });
}

}  // namespace cashcrop
