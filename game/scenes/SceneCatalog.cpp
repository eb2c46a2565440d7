#include "game/scenes/SceneCatalog.h"

#include "engine/core/World.h"

namespace Main::Scripts {

void RegisterScenes(engine::World& world) {
    world.scenes().Register("Boot", [](engine::Scene&) {});
}

}  // namespace Main::Scripts
