#include <CLI/CLI.hpp>

#include "PrefsCommand.h"
#include "SimCommand.h"

int main(int argc, char** argv) {
    CLI::App app{"Cash Crop: grow money, carry it, spend it, open the map."};
    app.require_subcommand(0, 1);
    int exitCode = 0;

    cashcrop::SimOptions sim;
    cashcrop::AddSimCommand(app, sim, exitCode);
    cashcrop::PrefsOptions prefs;
    cashcrop::AddPrefsCommand(app, prefs, exitCode);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    if (app.get_subcommands().empty()) {
        // No window yet: playing means a headless run of the boot flow.
        exitCode = cashcrop::RunSim(sim);
    }
    return exitCode;
}
