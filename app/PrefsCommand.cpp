#include "PrefsCommand.h"

#include <iostream>

#include <CLI/CLI.hpp>

#include "DataDir.h"
#include "engine/prefs/Prefs.h"

namespace cashcrop {

nlohmann::json PrefsAsJson() {
    nlohmann::json all = nlohmann::json::object();
    for (const engine::PrefEntry& entry : engine::Prefs::Entries()) {
        std::visit([&](const auto& value) { all[entry.key] = value; }, entry.value);
    }
    return all;
}

void AddPrefsCommand(CLI::App& app, PrefsOptions& options, int& exitCode) {
    CLI::App* prefs = app.add_subcommand("prefs", "Show or reset the saved state");
    prefs->require_subcommand(1);
    for (CLI::App* sub : {prefs->add_subcommand("show", "Print every stored key as JSON"),
                          prefs->add_subcommand("reset", "Delete every stored key")}) {
        sub->add_option("--data-dir", options.dataDir, "Folder of the saved state");
        const bool reset = sub->get_name() == "reset";
        sub->callback([&options, &exitCode, reset] {
            const auto dir = ResolveDataDir(options.dataDir);
            if (!engine::Prefs::Open(dir)) {
                std::cerr << "cannot open the saved state in " << dir << '\n';
                exitCode = 1;
                return;
            }
            if (reset) {
                engine::Prefs::DeleteAll();
                exitCode = engine::Prefs::Save() ? 0 : 1;
                std::cout << "saved state in " << dir.string() << " reset\n";
            } else {
                std::cout << PrefsAsJson().dump(2) << '\n';
            }
            engine::Prefs::Close();
        });
    }
}

}  // namespace cashcrop
