#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace Main::Scripts {

struct LevelData;

// Builds a level scene from its map: the save manager first (it numbers the grounds), then
// the grounds in id order, then the rest of the level. Call it from a scene builder.
void BuildLevelScene(engine::World& world, const LevelData& level);

// The scenes of the scene lists that have a map under assets/levels/, in list order.
[[nodiscard]] std::vector<std::string> LevelSceneNames();

// Registers a builder for every level scene. Each load reads and checks its map before it
// creates anything, so a broken map stops the load with nothing half built.
void RegisterLevelScenes(engine::World& world);

}  // namespace Main::Scripts
