#include "game/scenes/SceneCatalog.h"

#include "engine/core/World.h"
#include "game/framework/scene/GameManager.h"
#include "game/scenes/BootSequence.h"
#include "game/scenes/level/LevelScene.h"

namespace Main::Scripts {
namespace {

void BuildBoot(engine::World& world) {
    world.CreateObject("GameManager").AddComponent<Tavo::Corrin::SceneManagement::GameManager>();
    world.CreateObject("Boot").AddComponent<BootSequence>();
}

}  // namespace

void RegisterScenes(engine::World& world) {
    world.scenes().Register("Boot", [&world](engine::Scene&) { BuildBoot(world); });
    RegisterLevelScenes(world);
}

}  // namespace Main::Scripts
