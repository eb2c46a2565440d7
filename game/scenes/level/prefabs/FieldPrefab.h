#pragma once

#include "game/scenes/level/LevelData.h"

namespace engine {
class World;
}

namespace Main::Scripts {
class GroundID;
}

namespace Main::Scripts::LevelPrefabs {

// One field of the map: the closed ground with its payment point in front, and the growing
// area with its note grid and petrol can that switch on when the field opens.
GroundID& BuildField(engine::World& world, const LevelData::Ground& ground);

}  // namespace Main::Scripts::LevelPrefabs
