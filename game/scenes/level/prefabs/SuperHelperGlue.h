#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/scenes/level/LevelData.h"

namespace Main::Scripts {
class Bank;
class GroundID;
}  // namespace Main::Scripts

namespace Main::Scripts::LevelPrefabs {

// Readies every field of the map for the super-helper prize: one claimed there appears at the
// field's front edge and delivers to the bank of that field's helpers, else to the bank
// nearest the field.
void BuildSuperHelperSpawners(const LevelData& level,
                              const std::vector<engine::Ref<GroundID>>& grounds,
                              const std::vector<engine::Ref<Bank>>& banks);

}  // namespace Main::Scripts::LevelPrefabs
