#include "RunReport.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsHash.h"
#include "game/scenes/RunProgress.h"

namespace cashcrop {

std::string SavedStateHash() {
    return engine::PrefsHashText(engine::HashPrefEntries(engine::Prefs::Entries()));
}

void AddRunReport(engine::World& world, nlohmann::json& summary) {
    world.System<Main::Scripts::RunProgress>().Describe(summary);
    summary["prefsHash"] = SavedStateHash();
}

}  // namespace cashcrop
