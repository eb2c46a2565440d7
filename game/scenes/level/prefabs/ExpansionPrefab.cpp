#include "game/scenes/level/prefabs/ExpansionPrefab.h"

#include <string>

#include "engine/core/World.h"
#include "game/money/GroundID.h"
#include "game/scenes/level/prefabs/PrefabParts.h"

namespace Main::Scripts::LevelPrefabs {

GroundID& BuildExpansion(engine::World& world, const LevelData::Ground& ground) {
    engine::SceneObject& root = world.CreateObject(ground.name);
    root.transform().SetPosition(ground.position);
    auto& groundID = root.AddComponent<GroundID>();
    for (size_t i = 0; i < ground.expansion.walls.size(); ++i) {
        Blocker(root, "Wall" + std::to_string(i), ground.expansion.walls[i]);
    }
    engine::SceneObject& grey = Child(root, "GreyVolume");
    grey.transform().SetPosition(ground.expansion.greyVolume.position);
    Child(root, "UnlockPoint", ground.unlockPoint);
    return groundID;
}

}  // namespace Main::Scripts::LevelPrefabs
