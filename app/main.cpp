#include <CLI/CLI.hpp>

#include "AnalyticsCommand.h"
#include "CommandLine.h"
#include "ExitCode.h"
#include "PlayCommand.h"
#include "PrefsCommand.h"
#include "ScreenshotCommand.h"
#include "SimCommand.h"
#include "StartupError.h"
#include "Window.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace {

// Without a display, `cashcrop [options]` plays the same run headless.
cashcrop::SimOptions HeadlessRunOf(const cashcrop::PlayOptions& play) {
    cashcrop::SimOptions sim;
    sim.scene = play.scene;
    sim.dataDir = play.dataDir;
    sim.configDir = play.configDir;
    sim.script = play.script;
    sim.seed = play.seed.value_or(sim.seed);
    sim.input = play.input;
    if (play.seconds > 0.0) {
        sim.seconds = play.seconds;
    }
    return sim;
}

}  // namespace

int main(int argc, char** argv) {
    // Set first: a window that shows why the game cannot start draws with the assets' font.
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    CLI::App app{"Cash Crop: grow money, carry it, spend it, open the map."};
    app.require_subcommand(0, 1);
    cashcrop::UseOneLineErrors(app);
    int exitCode = cashcrop::kExitOk;

    cashcrop::PlayOptions play;
    const CLI::App& playCommand = cashcrop::AddPlayCommand(app, play);
    cashcrop::SimOptions sim;
    cashcrop::AddSimCommand(app, sim, exitCode);
    cashcrop::ScreenshotOptions screenshot;
    cashcrop::AddScreenshotCommand(app, screenshot, exitCode);
    cashcrop::PrefsOptions prefs;
    cashcrop::AddPrefsCommand(app, prefs, exitCode);
    cashcrop::AnalyticsOptions analytics;
    cashcrop::AddAnalyticsCommand(app, analytics, exitCode);

    const cashcrop::CommandLine line(argc, argv, playCommand.get_name());
    try {
        try {
            app.parse(line.argc(), line.argv());
        } catch (const CLI::ParseError& e) {
            return cashcrop::ExitForParseError(app, e);
        }
        const bool played = app.get_subcommands().empty() || playCommand.parsed();
        if (!played) {
            return exitCode;
        }
        // The window where there is a display to show it on; elsewhere (a server, a CI
        // machine) the same run goes headless, unless `play` was asked for by name.
        const bool playNamed = playCommand.parsed() && !line.defaultCommandAdded();
        if (playNamed || cashcrop::DisplayAvailable()) {
            exitCode = cashcrop::RunPlay(play);
            if (playNamed || exitCode != cashcrop::kNoWindowExitCode) {
                return exitCode;
            }
        }
        const cashcrop::SimOptions headless = HeadlessRunOf(play);
        engine::Log::Info(
            "No display here (DISPLAY and WAYLAND_DISPLAY are unset): running "
            "headless until {} s of game have run{}",
            headless.seconds, headless.input.playsItself() ? " or the level is complete" : "");
        return cashcrop::RunSim(headless);
    } catch (const cashcrop::StartupError& error) {
        return cashcrop::ReportStartupError(error);
    }
}
