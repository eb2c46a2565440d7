#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

// The program's log: stderr (coloured on a terminal) and, once Init is given one, a log file.
// The threshold comes from CASHCROP_LOG_LEVEL (trace, debug, info, warn, error, off; default
// info). Logging before Init goes to stderr only. Thread-safe.
class Log {
public:
    // Replaces the sinks; a log file that cannot be opened is reported on stderr and skipped.
    static void Init(std::optional<std::filesystem::path> logFile = std::nullopt);

    static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warn(std::string_view text) { Write(LogLevel::Warn, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // fmt-style forms; the text is only formatted when someone will see it.
    template <typename... Args>
    requires(sizeof...(Args) > 0) static void Debug(fmt::format_string<Args...> format,
                                                    Args&&... args) {
        Format(LogLevel::Debug, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    requires(sizeof...(Args) > 0) static void Info(fmt::format_string<Args...> format,
                                                   Args&&... args) {
        Format(LogLevel::Info, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    requires(sizeof...(Args) > 0) static void Warn(fmt::format_string<Args...> format,
                                                   Args&&... args) {
        Format(LogLevel::Warn, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    requires(sizeof...(Args) > 0) static void Error(fmt::format_string<Args...> format,
                                                    Args&&... args) {
        Format(LogLevel::Error, format, std::forward<Args>(args)...);
    }

    static void Write(LogLevel level, std::string_view text);

    // True when a line of this level reaches a sink or a LogCapture.
    [[nodiscard]] static bool IsWanted(LogLevel level);

private:
    template <typename... Args>
    static void Format(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
        if (IsWanted(level)) {
            Write(level, fmt::format(format, std::forward<Args>(args)...));
        }
    }
};

}  // namespace engine
