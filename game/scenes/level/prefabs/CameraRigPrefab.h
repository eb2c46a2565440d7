#pragma once

#include "game/scenes/level/LevelData.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace Main::Scripts::LevelPrefabs {

// The main camera with its brain, where the level starts, made whole at once: the player's
// steering looks the camera up as the player is made.
void BuildMainCamera(engine::World& world, const LevelData& level);

// The gameplay view that follows the player at the level's framing, and the camera manager
// with the views that take over from it: the bank close-up, the level-end view, the opening
// cutscene's view and the tutorial camera.
void BuildCameraRig(engine::World& world, const LevelData& level, engine::Transform& player);

}  // namespace Main::Scripts::LevelPrefabs
