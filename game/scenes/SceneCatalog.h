#pragma once

namespace engine {
class World;
}

namespace Main::Scripts {

// Registers the builder of every scene the game can load.
void RegisterScenes(engine::World& world);

}  // namespace Main::Scripts
