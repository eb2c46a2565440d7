/*
 * Passes a bake request to the current world's navigation system, and does nothing when there is
 * no world.
 */
#include "game/money/NavMeshAreaBaker.h"

#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"

namespace Main::Scripts {

void NavMeshAreaBaker::Bake() {
    if (engine::World* world = engine::World::CurrentOrNull()) {
        world->System<engine::NavigationSystem>().RequestRebuild();
    }
}

}  // namespace Main::Scripts
