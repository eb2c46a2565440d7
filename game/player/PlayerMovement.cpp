/*
 * Moves the character controller along the direction handed to Move each frame and turns the model
 * through an aim point placed ahead of it. While canMove is false, Move holds the joystick and the
 * walking animation at rest instead. The HUD's joystick is looked up once, on creation, and its
 * press event also closes an open bank screen after a short delay, which switches walking back on.
 */
#include "game/player/PlayerMovement.h"

#include <glm/gtx/norm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "game/framework/utils/Helper.h"
#include "game/levels/UIManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimationController.h"
#include "game/ui/InGameUI.h"

namespace Main::Scripts {
namespace {

constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
// How long after the press that closes the bank screen it goes, so the press is not taken
// for a press on the world.
constexpr float kCloseBankDelay = 0.4f;

}  // namespace

void PlayerMovement::OnCreate() {
    CreateAimTarget();
    _player = Player::Instance();
    if (const Player* player = _player.get()) {
        _playerMovement = player->playerMovement;
        _playerAnimationController = player->playerAnimationController;
    }
    const auto* ui = Tavo::Corrin::UI::UIManager::Instance();
    _inGameUI = ui ? ui->InGameUI : nullptr;
    if (const auto* hud = _inGameUI.get()) {
        _floatingJoystick = hud->floatingJoystick;
    }
    if (engine::FloatingJoystick* joystick = _floatingJoystick.get()) {
        _joystickPress = joystick->OnJoystick.Subscribe([this] { CloseAllUI(); });
    }
}

void PlayerMovement::CreateAimTarget() {
    engine::SceneObject& aim = sceneObject().world().CreateObject("ModelLookAt", &transform());
    _modelLookAt = &aim.transform();
}

void PlayerMovement::Move(glm::vec3 input) {
    engine::CharacterController* controller = _characterController.get();
    if (!controller) {
        return;
    }
    if (canMove) {
        // Only pushes longer than 1 are cut, so a half push stays slow: 0.5 times a speed of 4
        // gives 2 units per second.
        if (glm::length2(input) > 1.0f) {
            input = glm::normalize(input);
        }
        const auto& physics = sceneObject().world().System<engine::PhysicsWorld>();
        // Set anew each frame instead of adding up: with gravity at -9.8 and a modifier of 1, the
        // fall stays at 9.8 units per second.
        _verticalMovement = physics.gravity.y * gravityModifier;
        const glm::vec3 across = (kRight * input.x + kForward * input.z) * PlayerSpeed;
        controller->Move((across + kUp * _verticalMovement) * engine::Time::deltaTime());
        SetRotation(input);
        return;
    }
    engine::FloatingJoystick* joystick = _floatingJoystick.get();
    if (joystick && joystick->isActiveAndEnabled()) {
        joystick->input = glm::vec2(0.0f);
        // PlayerInput sends its own speed just before calling Move, so the resting value has to be
        // sent again here, after the joystick is zeroed.
        if (PlayerAnimationController* animation = _playerAnimationController.get()) {
            animation->SetSpeed(glm::length(joystick->Direction()));
        }
        controller->Move(glm::vec3(0.0f) * engine::Time::deltaTime());
    }
}

void PlayerMovement::SetRotation(glm::vec3 input) {
    engine::Transform* aim = _modelLookAt.get();
    engine::Transform* model = playerModel.get();
    if (!aim || !model) {
        return;
    }
    const glm::vec3 flat = kRight * input.x + kForward * input.z;
    // The world direction is used as a local offset, so the two agree only while this object
    // itself stays unrotated; the turn goes to the model instead.
    aim->SetLocalPosition(flat);
    // With no push the aim point sits on the character itself: keep facing the last way.
    if (glm::length2(flat) > 0.0f) {
        model->LookAt(aim->position());
    }
}

void PlayerMovement::SetCanMove(bool value) {
    canMove = value;
    if (engine::FloatingJoystick* joystick = _floatingJoystick.get()) {
        joystick->ResetJoystick();
    }
}

void PlayerMovement::CloseAllUI() {
    const auto* hud = _inGameUI.get();
    const BankUI* bank = hud ? hud->bankUI.get() : nullptr;
    if (!bank || !bank->sceneObject().activeInHierarchy()) {
        return;
    }
    // The closure holds references rather than this and checks them when the delay ends, since
    // either object may be gone by then. It sets canMove directly because SetCanMove would also
    // recentre the joystick during the press.
    StartRoutine(Tavo::Corrin::Helper::InvokeAction(
        [movement = _playerMovement, ui = _inGameUI] {
            if (PlayerMovement* walking = movement.get()) {
                walking->canMove = true;
            }
            if (auto* screen = ui.get()) {
                screen->CloseBankUI();
            }
        },
        kCloseBankDelay));
}

}  // namespace Main::Scripts
