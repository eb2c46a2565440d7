#pragma once

#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace Main::Scripts {

class Player;

// Builds the character at position, standing on the ground: its hub and every part it
// holds (movement, input, wallet, contact routing with its two trigger volumes, rides,
// skins, animator, carried stack, full sign), a moving body and a character controller.
// The joystick and the camera it steers by come from the scene: build the HUD and the main
// camera first, since the movement takes the joystick when it is created and the input takes
// the camera when it is enabled.
Player& MakePlayer(engine::World& world, glm::vec3 position);

}  // namespace Main::Scripts
