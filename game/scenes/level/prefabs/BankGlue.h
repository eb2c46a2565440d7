#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/scenes/level/LevelData.h"

namespace Main::Scripts {
class GroundID;
}

namespace Main::Scripts::LevelPrefabs {

// Every bank building of the map. A bank takes the id of the ground it stands on, or of the
// level's first ground when it stands on none.
void BuildBanks(const LevelData& level, const std::vector<engine::Ref<GroundID>>& grounds);

}  // namespace Main::Scripts::LevelPrefabs
