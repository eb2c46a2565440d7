#pragma once

#include "game/scenes/level/LevelData.h"

namespace engine {
class World;
}

namespace Main::Scripts::LevelPrefabs {

// The opening cutscene (plane, parachuting character, dust), the parked plane on the level's
// main expansion area, the take-off that ends the level, and the manager that plays the
// opening once per level. Built after the grounds, the player and the camera rig.
void BuildCutscenes(engine::World& world, const LevelData& level);

}  // namespace Main::Scripts::LevelPrefabs
