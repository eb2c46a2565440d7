/*
 * Each frame turns the joystick's input into a direction along the camera's axes, then hands the
 * stick's length to the animator and the direction to the movement. The references are looked up
 * on enable and not again until the next one, so the HUD, the player and the main camera must
 * exist by then.
 */
#include "game/player/PlayerInput.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/levels/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerMovement.h"

namespace Main::Scripts {

using Axis = engine::FloatingJoystick::Axis;

void PlayerInput::OnEnable() {
    const auto* ui = Tavo::Corrin::UI::UIManager::Instance();
    const auto* hud = ui ? ui->InGameUI.get() : nullptr;
    floatingJoystick = hud ? hud->floatingJoystick : nullptr;
    _player = Player::Instance();
    if (const Player* player = _player.get()) {
        playerAnimatorController = player->playerAnimationController;
        playerMovement = player->playerMovement;
    }
    mainCamera = engine::Camera::main();
}

void PlayerInput::OnUpdate() {
    const glm::vec3 direction = CalculateDirection();
    const engine::FloatingJoystick* joystick = floatingJoystick.get();
    if (PlayerAnimationController* animation = playerAnimatorController.get()) {
        animation->SetSpeed(joystick ? glm::length(joystick->Direction()) : 0.0f);
    }
    // Called even for a zero direction, because Move also applies gravity.
    if (PlayerMovement* movement = playerMovement.get()) {
        movement->Move(direction);
    }
}

glm::vec3 PlayerInput::CalculateDirection() const {
    const engine::Camera* camera = mainCamera.get();
    const engine::FloatingJoystick* joystick = floatingJoystick.get();
    if (!camera || !joystick) {
        return glm::vec3(0.0f);
    }
    const glm::vec3 forward = glm::normalize(camera->transform().forward());
    const glm::vec3 right = glm::normalize(camera->transform().right());
    const glm::vec2 raw = joystick->input;
    const float y = joystick->snapY ? joystick->SnapFloat(raw.y, Axis::Vertical) : raw.y;
    const float x = joystick->snapX ? joystick->SnapFloat(raw.x, Axis::Horizontal) : raw.x;
    // With the camera pitched 60 degrees down, a full push up the screen has a horizontal part of
    // only 0.5, while a full push sideways keeps 1.
    return forward * y + right * x;
}

bool PlayerInput::SteeringWithKeys() {
    return engine::Input::KeyDirection() != glm::vec2(0.0f);
}

}  // namespace Main::Scripts
