#pragma once

#include "game/scenes/level/LevelData.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace Main::Scripts::LevelPrefabs {

// The main camera with its brain and the gameplay view that follows the player at the
// level's framing.
void BuildCameraRig(engine::World& world, const LevelData& level, engine::Transform* player);

}  // namespace Main::Scripts::LevelPrefabs
