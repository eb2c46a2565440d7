#pragma once

namespace engine {
class World;
}

namespace Main::Scripts {

// A small walled yard to drive the character in: flat ground, a few walls, the character,
// the gameplay camera following it from above and the HUD's joystick.
void BuildMovementTestScene(engine::World& world);

}  // namespace Main::Scripts
