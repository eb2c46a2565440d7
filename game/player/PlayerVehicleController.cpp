/*
 * Puts the character on a ride and later takes it off again. An Open method shows the ride,
 * switches the animation and multiplies the shared PlayerSpeed. Apart from the bicycle's stack
 * point, which a routine of its own lowers again, nothing here ends a ride until
 * CloseVehicles(true) is run as a routine. That routine restores the speed stored by SpeedUp, so
 * an Open method has to come first.
 */
#include "game/player/PlayerVehicleController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/framework/timer/BetterWaitForSeconds.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerMovement.h"

namespace Main::Scripts {
namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
// The bicycle seat: the model and the full sign rise by this much.
constexpr float kBicycleLift = 0.7f;
constexpr float kBicycleForward = 0.12f;
constexpr float kHoverboardLift = 0.2f;
constexpr float kHoverboardTilt = 10.0f;
constexpr float kSecondsPerMinute = 60.0f;

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* target = object.get()) {
        target->SetActive(active);
    }
}

}  // namespace

// Without a player both references end up empty; the rides still show and speed up, but the
// animation and sign steps are skipped.
void PlayerVehicleController::OnEnable() {
    _player = Player::Instance();
    const Player* player = _player.get();
    _playerAnimationController = player ? player->playerAnimationController : nullptr;
}

void PlayerVehicleController::SpeedUp() {
    // Stored before the multiplication: a speed of 5 is kept as 5 while walking goes to 7, and
    // closing writes the 5 back without dividing.
    lastMovementSpeed = PlayerMovement::PlayerSpeed;
    PlayerMovement::PlayerSpeed *= kSpeedMultiplier;
}

void PlayerVehicleController::OpenBicycle() {
    SetActive(bicycle, true);
    if (engine::Transform* model = playerModel.get()) {
        // Sets the height instead of adding to it, so a second call leaves the model at 0.7.
        model->SetLocalPosition(kUp * kBicycleLift);
    }
    // Runs beside this method and lowers the stack point by itself, which is why CloseVehicles
    // does not touch it.
    StartRoutine(ChangeStackPointPos());
    if (engine::SceneObject* bike = bicycle.get()) {
        // Comes to (0, -0.7, 0.12): down by as much as the model went up, and slightly forward.
        bike->transform().SetLocalPosition(kForward * kBicycleForward - kUp * kBicycleLift);
    }
    if (PlayerAnimationController* animation = _playerAnimationController.get()) {
        animation->SetAnimation(AnimationType::bicycle);
    }
    if (Player* player = _player.get()) {
        player->ChangeMaxCapacityPos(kBicycleLift);
    }
    SpeedUp();
}

void PlayerVehicleController::OpenRoller() {
    for (const auto& roller : rollers) {
        SetActive(roller, true);
    }
    if (PlayerAnimationController* animation = _playerAnimationController.get()) {
        animation->SetAnimation(AnimationType::roller);
    }
    SpeedUp();
}

void PlayerVehicleController::OpenHoverboard() {
    SetActive(hoverboard, true);
    if (engine::Transform* model = playerModel.get()) {
        model->SetLocalPosition(kUp * kHoverboardLift);
        // A tilt about the model's own right axis (10 degrees of pitch while unrotated).
        model->SetLocalEulerAngles(model->right() * kHoverboardTilt);
    }
    if (PlayerAnimationController* animation = _playerAnimationController.get()) {
        animation->SetAnimation(AnimationType::hoverboard);
    }
    SpeedUp();
}

// Hides models only; position, animation and speed are put back by the routine overload.
void PlayerVehicleController::CloseVehicles() {
    SetActive(hoverboard, false);
    for (const auto& roller : rollers) {
        SetActive(roller, false);
    }
    SetActive(bicycle, false);
}

engine::Routine PlayerVehicleController::CloseVehicles(bool willWait) {
    if (willWait) {
        // A vehicleTime of 1.5 waits 90 seconds. With willWait false the ride ends without this
        // pause.
        co_await Tavo::Corrin::BetterWaitForSeconds::Wait(vehicleTime * kSecondsPerMinute);
    }
    CloseVehicles();
    // Looked up after the wait, so no raw pointer is kept across the pause.
    if (engine::Transform* model = playerModel.get()) {
        model->SetLocalPosition(glm::vec3(0.0f));
        model->SetLocalEulerAngles(glm::vec3(0.0f));
    }
    if (PlayerAnimationController* animation = _playerAnimationController.get()) {
        animation->SetAnimation(AnimationType::idle);
    }
    PlayerMovement::PlayerSpeed = lastMovementSpeed;
    if (Player* player = _player.get()) {
        player->ChangeMaxCapacityPos(0.0f);
    }
}

engine::Routine PlayerVehicleController::ChangeStackPointPos() {
    engine::Transform* point = stackPoint.get();
    if (!point) {
        co_return;
    }
    // Kept in a member because the same value is needed again after the wait.
    stackPos = point->localPosition();
    point->SetLocalPosition(stackPos + kUp * kBicycleLift);
    co_await Tavo::Corrin::BetterWaitForSeconds::Wait(vehicleTime * kSecondsPerMinute);
    if (engine::Transform* back = stackPoint.get()) {
        back->SetLocalPosition(stackPos);
    }
}

}  // namespace Main::Scripts
