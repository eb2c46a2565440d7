/*
 * Turns a startup failure into a log line and an exit code.
 */
#include "StartupError.h"

#include "ExitCode.h"
#include "engine/log/Log.h"

namespace cashcrop {

int ReportStartupError(const StartupError& error) {
    // Passed as an argument, so braces in the message are not read as format fields.
    engine::Log::Error("{}", error.what());
    return kExitCannotStart;
}

}  // namespace cashcrop
