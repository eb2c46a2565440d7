/*
 * Builds the level data named "StressScene" like an ordinary level, then adds the StressStand
 * component, which drives the run without input.
 */
#include "game/scenes/StressScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/scenes/StressStand.h"
#include "game/scenes/level/LevelData.h"
#include "game/scenes/level/LevelScene.h"

namespace Main::Scripts {

void BuildStressScene(engine::World& world) {
    BuildLevelScene(world, LoadLevelData("StressScene"));
    world.CreateObject("StressStand").AddComponent<StressStand>();
}

}  // namespace Main::Scripts
