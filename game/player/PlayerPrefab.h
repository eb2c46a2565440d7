#pragma once

#include <array>

#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace Main::Scripts {

class Player;

// The caps the player is granted one after another, in order.
inline constexpr std::array<glm::vec4, 3> kPlayerSkinColors{
    {{0.95f, 0.26f, 0.3f, 1.0f}, {0.98f, 0.82f, 0.2f, 1.0f}, {0.55f, 0.3f, 0.85f, 1.0f}}};

// Builds the character at position, standing on the ground: its hub and every part it
// holds (movement, input, wallet, contact routing with its two trigger volumes, rides,
// skins, animator, carried stack, full sign), a moving body and a character controller.
// The character is created and enabled as soon as it is built, also inside a scene build.
// The joystick and the camera it steers by come from the scene: build the HUD first (the
// movement takes its joystick when created) and have the main camera enabled before (the
// input takes it when enabled), e.g. by building the camera in a build of its own.
Player& MakePlayer(engine::World& world, glm::vec3 position);

}  // namespace Main::Scripts
