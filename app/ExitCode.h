#pragma once

namespace cashcrop {

// The program's exit codes (README "Command line").
inline constexpr int kExitOk = 0;
// The game could not start or go on: a broken level map, settings asset or input script, a
// scene that does not exist, a data folder that cannot be used, a picture not written.
inline constexpr int kExitCannotStart = 1;
// The command line is wrong: an unknown command or option, or a value out of range.
inline constexpr int kExitUsage = 2;
// A window command on a machine where no window can be made.
inline constexpr int kNoWindowExitCode = 3;

}  // namespace cashcrop
