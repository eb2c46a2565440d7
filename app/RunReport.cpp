/*
 * Copies the end state of a run from the world's systems and the open preferences into its JSON
 * summary. It reads live objects, so it belongs before the session that owns them ends.
 */
#include "RunReport.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsHash.h"
#include "engine/settings/SettingsStore.h"
#include "game/scenes/RunProgress.h"

namespace cashcrop {

std::string SavedStateHash() {
    // Hashes the entries of the store as they are now.
    return engine::PrefsHashText(engine::HashPrefEntries(engine::Prefs::Entries()));
}

void AddRunReport(engine::World& world, nlohmann::json& summary) {
    world.System<Main::Scripts::RunProgress>().Describe(summary);
    summary["sounds"] = world.System<engine::AudioSystem>().plays();
    summary["settings"] =
        engine::UserSettingsFile::ToJson(world.System<engine::SettingsStore>().settings());
    summary["prefsHash"] = SavedStateHash();
}

}  // namespace cashcrop
