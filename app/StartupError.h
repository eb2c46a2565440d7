#pragma once

#include <stdexcept>

namespace cashcrop {

// Why a command cannot start or go on: a broken level map, settings asset or input script, a
// scene that does not exist, a data folder that cannot be used. The message is one line that
// names the file and, inside it, the entry and the field.
//
// Throw it anywhere in a command's run, the Session's construction included: main logs it
// once, `play` also shows it in its window until the player closes it, and the program exits
// with kExitCannotStart.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Logs the error (its one line) and gives the exit code, kExitCannotStart.
[[nodiscard]] int ReportStartupError(const StartupError& error);

}  // namespace cashcrop
