#pragma once

#include "game/scenes/level/LevelData.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace Main::Scripts::LevelPrefabs {

// The level's upgrades: the price table ("UpgradePrices"), the upgrade panel and the
// power-up countdowns on the HUD, and one pad per station with its label and filling ring.
void BuildUpgrades(engine::World& world, const LevelData& level, engine::Transform& hud);

}  // namespace Main::Scripts::LevelPrefabs
