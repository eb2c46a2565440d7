/*
 * Sends log lines to stderr, and to a file if one is given, through one shared spdlog logger. Init
 * builds a logger and swaps it in; before that, CurrentLogger builds one without a file when first
 * needed. The mutex guards just the pointer: callers take a shared_ptr copy and log outside the
 * lock, so a swap cannot destroy a logger in use. Write hands each line to LogCapture before the
 * logger's level filters it.
 */
#include "engine/log/Log.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/log/LogCapture.h"

namespace engine {
namespace {

constexpr const char* kLevelVariable = "CASHCROP_LOG_LEVEL";

struct LevelName {
    std::string_view name;
    spdlog::level::level_enum level;
};

constexpr LevelName kLevelNames[] = {
    {"trace", spdlog::level::trace}, {"debug", spdlog::level::debug}, {"info", spdlog::level::info},
    {"warn", spdlog::level::warn},   {"error", spdlog::level::err},   {"off", spdlog::level::off},
};

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warn:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    // A value outside the enum is logged as an error.
    return spdlog::level::err;
}

struct Setup {
    std::shared_ptr<spdlog::logger> logger;
    std::vector<std::string> problems;  // logged once the logger is in place
};

Setup MakeLogger(const std::optional<std::filesystem::path>& logFile) {
    Setup setup;
    std::vector<spdlog::sink_ptr> sinks;
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    if (logFile) {
        // The file sink throws when the file cannot be opened; logging then goes on with stderr
        // alone.
        try {
            // The false argument appends instead of truncating, so lines of earlier runs stay.
            sinks.push_back(
                std::make_shared<spdlog::sinks::basic_file_sink_mt>(logFile->string(), false));
        } catch (const spdlog::spdlog_ex& e) {
            setup.problems.push_back(
                fmt::format("Cannot open the log file {}: {}", logFile->string(), e.what()));
        }
    }
    setup.logger = std::make_shared<spdlog::logger>("cashcrop", sinks.begin(), sinks.end());
    setup.logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    // Every line reaches the file at once, so a crash loses none of them.
    setup.logger->flush_on(spdlog::level::trace);

    // Stands when the variable is unset, empty or unknown. Names match by exact case, so "WARN" is
    // unknown.
    setup.logger->set_level(spdlog::level::info);
    const char* wanted = std::getenv(kLevelVariable);
    if (wanted != nullptr && *wanted != '\0') {
        bool known = false;
        for (const LevelName& entry : kLevelNames) {
            if (entry.name == wanted) {
                setup.logger->set_level(entry.level);
                known = true;
            }
        }
        if (!known) {
            setup.problems.push_back(fmt::format(
                "{}=\"{}\" is not a log level (trace, debug, info, warn, error, off); using info",
                kLevelVariable, wanted));
        }
    }
    return setup;
}

struct LogState {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
};

LogState& State() {
    // Created on first use, so logging also works during static initialization.
    static LogState state;
    return state;
}

std::shared_ptr<spdlog::logger> CurrentLogger() {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.logger) {
        Setup setup = MakeLogger(std::nullopt);
        state.logger = setup.logger;
        for (const std::string& problem : setup.problems) {
            // Goes straight to the logger, since Write would call this function again and lock the
            // mutex already held.
            state.logger->error(problem);
        }
    }
    return state.logger;
}

}  // namespace

void Log::Init(std::optional<std::filesystem::path> logFile) {
    Setup setup = MakeLogger(logFile);
    {
        LogState& state = State();
        const std::lock_guard lock(state.mutex);
        state.logger = std::move(setup.logger);
    }
    // Must follow the block above: writing a line locks the same mutex in CurrentLogger.
    for (const std::string& problem : setup.problems) {
        Error(problem);
    }
}

void Log::Write(LogLevel level, std::string_view text) {
    LogCapture::Record(level, text);
    CurrentLogger()->log(ToSpdlog(level), text);
}

bool Log::IsWanted(LogLevel level) {
    // A live capture also wants lines that the logger's level would drop.
    return LogCapture::AnyAlive() || CurrentLogger()->should_log(ToSpdlog(level));
}

}  // namespace engine
