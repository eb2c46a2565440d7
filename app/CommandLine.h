#pragma once

#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace cashcrop {

// Longest run a command takes: --seconds is a finite number from 0 to this.
inline constexpr double kMaxRunSeconds = 1'000'000.0;

// --seconds: a finite number of seconds from 0 to kMaxRunSeconds ("nan", "inf" and "1e308"
// are refused, not run as no frames or forever).
[[nodiscard]] const CLI::Validator& RunSeconds();
// --seed: a whole number from 0 to 2^64 - 1, written in digits ("-1" and 2^64 are refused,
// not wrapped round).
[[nodiscard]] const CLI::Validator& SeedNumber();

// Wrong command lines print one line, "cashcrop: <what is wrong> (see --help)", and exit
// with kExitUsage; --help exits with 0.
void UseOneLineErrors(CLI::App& app);
[[nodiscard]] int ExitForParseError(const CLI::App& app, const CLI::ParseError& error);

// The arguments with the default command put in front: options that come without a command
// ("cashcrop --data-dir D") are the play command's.
class CommandLine {
public:
    CommandLine(int argc, const char* const* argv, const std::string& defaultCommand);

    [[nodiscard]] int argc() const { return static_cast<int>(pointers_.size()); }
    [[nodiscard]] const char* const* argv() const { return pointers_.data(); }
    // The default command was not typed but put in.
    [[nodiscard]] bool defaultCommandAdded() const { return added_; }

private:
    std::vector<std::string> arguments_;
    std::vector<const char*> pointers_;
    bool added_ = false;
};

}  // namespace cashcrop
