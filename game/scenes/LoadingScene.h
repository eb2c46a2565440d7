#pragma once

namespace engine {
class World;
}

namespace Main::Scripts {

// The loading scene shown while a level loads behind it: hopping dots, folding squares and
// the cycling "LOADING" text.
void BuildLoadingScene(engine::World& world);

}  // namespace Main::Scripts
