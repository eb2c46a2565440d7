#pragma once

namespace engine {
class World;
}

namespace Main::Scripts {

// Reads the settings assets the game starts from ("GameSettings" and "GameConfigs"). Throws
// engine::AssetError naming the file, the entry and the field of the first problem, so that a
// broken asset stops the program at start-up instead of leaving it in the boot scene.
void CheckSettingsAssets();

// Registers the builder of every scene the game can load.
void RegisterScenes(engine::World& world);

}  // namespace Main::Scripts
