#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/scenes/level/LevelData.h"

namespace Main::Scripts {
class Bank;
class GroundID;
}  // namespace Main::Scripts

namespace Main::Scripts::LevelPrefabs {

// Every bank building of the map. A bank takes the id of the ground it stands on, or of the
// level's first ground when it stands on none. Returns the banks in the map's order.
std::vector<engine::Ref<Bank>> BuildBanks(const LevelData& level,
                                          const std::vector<engine::Ref<GroundID>>& grounds);

}  // namespace Main::Scripts::LevelPrefabs
