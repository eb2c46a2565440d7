#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "ExitCode.h"

namespace cashcrop {
namespace {

// The whole text is one number of type T, in T's range (a sign on an unsigned number is not
// one; "nan" and "inf" are doubles).
template <class T>
bool ReadWhole(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

}  // namespace

const CLI::Validator& RunSeconds() {
    static const CLI::Validator validator(
        [](const std::string& text) -> std::string {
            double seconds = 0.0;
            if (ReadWhole(text, seconds) && std::isfinite(seconds) && seconds >= 0.0 &&
                seconds <= kMaxRunSeconds) {
                return {};
            }
            return fmt::format("expected seconds from 0 to {}, found {}", kMaxRunSeconds, text);
        },
        "SECONDS", "seconds");
    return validator;
}

const CLI::Validator& SeedNumber() {
    static const CLI::Validator validator(
        [](const std::string& text) -> std::string {
            uint64_t seed = 0;
            if (ReadWhole(text, seed)) {
                return {};
            }
            return fmt::format("expected a whole number from 0 to {}, found {}", UINT64_MAX, text);
        },
        "SEED", "seed");
    return validator;
}

void UseOneLineErrors(CLI::App& app) {
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("cashcrop: {} (see --help)\n", error.what());
    });
}

int ExitForParseError(const CLI::App& app, const CLI::ParseError& error) {
    return app.exit(error) == kExitOk ? kExitOk : kExitUsage;
}

CommandLine::CommandLine(int argc, const char* const* argv, const std::string& defaultCommand)
    : arguments_(argv, argv + argc) {
    // Commands never start with a dash, so an option first means no command was given.
    if (arguments_.size() > 1) {
        const std::string& first = arguments_[1];
        const bool help = first == "-h" || first == "--help";
        if (!help && first.starts_with("-")) {
            arguments_.insert(arguments_.begin() + 1, defaultCommand);
            added_ = true;
        }
    }
    for (const std::string& argument : arguments_) {
        pointers_.push_back(argument.c_str());
    }
}

}  // namespace cashcrop
