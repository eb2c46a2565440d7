#pragma once

#include "game/scenes/level/LevelData.h"

namespace engine {
class World;
}

namespace Main::Scripts {
class GroundID;
}

namespace Main::Scripts::LevelPrefabs {

// One walled-off area of the map: its walls, the grey volume over it and its payment point.
GroundID& BuildExpansion(engine::World& world, const LevelData::Ground& ground,
                         const LevelData::Look& look);

}  // namespace Main::Scripts::LevelPrefabs
