#pragma once

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/FloatingJoystick.h"

namespace Main::Scripts {

class Player;
class PlayerAnimationController;
class PlayerMovement;

// Turns the joystick into a walking direction relative to the camera, every frame.
class PlayerInput : public engine::Component {
public:
    // The camera's forward times the joystick's y plus its right times the joystick's x. Both
    // camera axes keep their vertical parts, so a push up the screen loses speed to the
    // camera's pitch. Zero without a main camera.
    [[nodiscard]] glm::vec3 CalculateDirection() const;

    // On a desktop the steering keys move the joystick as a finger does: while they are held
    // the player is steering, just as with a finger on the screen.
    [[nodiscard]] static bool SteeringWithKeys();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::FloatingJoystick> floatingJoystick;
    engine::Ref<Player> _player;
    engine::Ref<PlayerAnimationController> playerAnimatorController;
    engine::Ref<PlayerMovement> playerMovement;
    engine::Ref<engine::Camera> mainCamera;
};

}  // namespace Main::Scripts
