#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/physics/CharacterController.h"

namespace Tavo::Corrin::UI::InGame {
class InGameUI;
}

namespace Main::Scripts {

class Player;
class PlayerAnimationController;

// Walks the character through its controller in the direction it is given and turns the
// model to face that way. Other systems switch walking off while screens, ads and cutscenes
// are up; the joystick is then held at rest.
class PlayerMovement : public engine::Component {
public:
    // The walking speed in world units per second, shared by the whole game.
    static inline float PlayerSpeed = 4.0f;

    // The part of the character turned to face the walking direction.
    engine::Ref<engine::Transform> playerModel;
    engine::Ref<engine::CharacterController> _characterController;
    // The aim point the model looks at; a child of this object made when created.
    engine::Ref<engine::Transform> _modelLookAt;
    bool canMove = true;
    float gravityModifier = 1.0f;

    // input: a world direction; only its x and z move the character, so a push along the
    // camera's pitched forward moves slower than a sideways one. Falls at a constant speed.
    void Move(glm::vec3 input);
    void SetRotation(glm::vec3 input);
    // Also puts the joystick's handle back in its centre.
    void SetCanMove(bool value);
    // Runs at the start of every joystick press: a press closes the bank screen.
    void CloseAllUI();
    void CreateAimTarget();

protected:
    void OnCreate() override;

private:
    float _verticalMovement = 0.0f;
    engine::Ref<engine::FloatingJoystick> _floatingJoystick;
    engine::Ref<Tavo::Corrin::UI::InGame::InGameUI> _inGameUI;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Ref<PlayerAnimationController> _playerAnimationController;
    engine::Ref<Player> _player;
    engine::Subscription _joystickPress;
};

}  // namespace Main::Scripts
