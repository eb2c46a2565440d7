#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/scenes/level/LevelData.h"

namespace Main::Scripts {
class Bank;
class GroundID;
}  // namespace Main::Scripts

namespace Main::Scripts::LevelPrefabs {

// Every sleeping helper of the map, on its field and delivering to its bank. Build the
// player and the HUD first: a helper looks them up when it is created.
void BuildHelpers(const LevelData& level, const std::vector<engine::Ref<GroundID>>& grounds,
                  const std::vector<engine::Ref<Bank>>& banks);

}  // namespace Main::Scripts::LevelPrefabs
