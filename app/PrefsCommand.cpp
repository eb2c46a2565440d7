/*
 * Adds a command with two subcommands that print the saved state as JSON or delete it. Both go
 * through one function, which checks for the folder, locks it, opens the store, does the work and
 * closes the store again. Having no saved state is reported as a normal result with exit code 0.
 */
#include "PrefsCommand.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include <CLI/CLI.hpp>

#include "DataDir.h"
#include "DataDirLock.h"
#include "engine/prefs/Prefs.h"

namespace cashcrop {

// The store must be open. Each entry holds a variant, and the visit stores its value under the
// JSON type that fits. nlohmann::json sorts object keys, so the output order does not depend on
// the order of the entries.
nlohmann::json PrefsAsJson() {
    nlohmann::json all = nlohmann::json::object();
    for (const engine::PrefEntry& entry : engine::Prefs::Entries()) {
        std::visit([&](const auto& value) { all[entry.key] = value; }, entry.value);
    }
    return all;
}

namespace {

int ReportNoSavedState(const std::filesystem::path& dir) {
    std::cout << "no saved state in " << dir.string() << '\n';
    return 0;
}

int RunPrefs(const std::filesystem::path& dir, bool reset) {
    // Looking at or wiping a saved state that was never made makes nothing.
    std::error_code error;
    // Has to come before the lock, whose constructor would create a missing folder. With the error
    // code overload, a folder that cannot be examined counts as absent instead of throwing.
    if (!std::filesystem::is_directory(dir, error)) {
        return ReportNoSavedState(dir);
    }
    const DataDirLock lock(dir);  // never beside a running game
    if (!engine::Prefs::Exists(dir)) {
        return ReportNoSavedState(dir);
    }
    if (!engine::Prefs::Open(dir)) {
        std::cerr << "cannot open the saved state in " << dir << '\n';
        return 1;
    }
    int exitCode = 0;
    if (reset) {
        engine::Prefs::DeleteAll();
        exitCode = engine::Prefs::Save() ? 0 : 1;
        std::cout << "saved state in " << dir.string() << " reset\n";
    } else {
        std::cout << PrefsAsJson().dump(2) << '\n';
    }
    // Closes the store while the lock is still held; the lock goes when the function returns.
    engine::Prefs::Close();
    return exitCode;
}

}  // namespace

void AddPrefsCommand(CLI::App& app, PrefsOptions& options, int& exitCode) {
    CLI::App* prefs = app.add_subcommand("prefs", "Show or reset the saved state");
    // Exactly one of show and reset must be given.
    prefs->require_subcommand(1);
    for (CLI::App* sub : {prefs->add_subcommand("show", "Print every stored key as JSON"),
                          prefs->add_subcommand("reset", "Delete every stored key")}) {
        sub->add_option("--data-dir", options.dataDir, "Folder of the saved state");
        // Captured by value below, since the callback runs after this loop has ended.
        const bool reset = sub->get_name() == "reset";
        sub->callback([&options, &exitCode, reset] {
            exitCode = RunPrefs(ResolveDataDir(options.dataDir), reset);
        });
    }
}

}  // namespace cashcrop
