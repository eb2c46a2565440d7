#include "game/scenes/level/prefabs/FieldPrefab.h"

#include "engine/core/World.h"
#include "game/money/GroundID.h"
#include "game/scenes/level/prefabs/PrefabParts.h"

namespace Main::Scripts::LevelPrefabs {

GroundID& BuildField(engine::World& world, const LevelData::Ground& ground) {
    engine::SceneObject& root = world.CreateObject(ground.name);
    root.transform().SetPosition(ground.position);
    auto& groundID = root.AddComponent<GroundID>();
    Child(root, "UnlockPoint", ground.unlockPoint);
    return groundID;
}

}  // namespace Main::Scripts::LevelPrefabs
