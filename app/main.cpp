#include <CLI/CLI.hpp>

#include "AnalyticsCommand.h"
#include "PlayCommand.h"
#include "PrefsCommand.h"
#include "ScreenshotCommand.h"
#include "SimCommand.h"
#include "Window.h"

int main(int argc, char** argv) {
    CLI::App app{"Cash Crop: grow money, carry it, spend it, open the map."};
    app.require_subcommand(0, 1);
    int exitCode = 0;

    cashcrop::PlayOptions play;
    cashcrop::AddPlayCommand(app, play, exitCode);
    cashcrop::SimOptions sim;
    cashcrop::AddSimCommand(app, sim, exitCode);
    cashcrop::ScreenshotOptions screenshot;
    cashcrop::AddScreenshotCommand(app, screenshot, exitCode);
    cashcrop::PrefsOptions prefs;
    cashcrop::AddPrefsCommand(app, prefs, exitCode);
    cashcrop::AnalyticsOptions analytics;
    cashcrop::AddAnalyticsCommand(app, analytics, exitCode);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (app.get_subcommands().empty()) {
        // The window where there is a display to show it on; elsewhere (a server, a CI
        // machine) the same boot flow runs headless.
        if (cashcrop::DisplayAvailable()) {
            exitCode = cashcrop::RunPlay(play);
            if (exitCode != cashcrop::kNoWindowExitCode) {
                return exitCode;
            }
        }
        exitCode = cashcrop::RunSim(sim);
    }
    return exitCode;
}
