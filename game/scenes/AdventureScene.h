#pragma once

namespace engine {
class World;
}

namespace Main::Scripts {

// The adventure screen between levels: three stops of the journey with their level labels,
// the plane that flies between them, the character who jumps on, and a tap to play. Call it
// from a scene builder.
void BuildAdventureScene(engine::World& world);

}  // namespace Main::Scripts
