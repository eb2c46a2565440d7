#pragma once

namespace engine {
class World;
}

namespace Main::Scripts {

// The splash screen: the product's icon and name and the cycling "LOADING" text. The boot
// scene shows it while the start-up waits for the services.
void BuildSplashScreen(engine::World& world);

// The splash scene: the splash screen alone.
void BuildSplashScene(engine::World& world);

}  // namespace Main::Scripts
