#pragma once

namespace engine {
class World;
}

namespace Main::Scripts {

// The level list scene: a title, the numbered level buttons and a way back to the level
// being played. Call it from a scene builder.
void BuildLevelSelectScene(engine::World& world);

}  // namespace Main::Scripts
