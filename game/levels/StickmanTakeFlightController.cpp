#include "game/levels/StickmanTakeFlightController.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/framework/utils/Helper.h"
#include "game/levels/UIManager.h"
#include "game/player/Player.h"

namespace Cutscene {
namespace {

using engine::Tweens;

constexpr float kRunSeconds = 1.0f;
constexpr float kJumpSeconds = 0.5f;
constexpr float kSeatedSeconds = 0.3f;
constexpr glm::vec3 kClimb{0.0f, 20.0f, 20.0f};
constexpr float kClimbSeconds = 20.0f;
constexpr float kPitchUpDegrees = 40.0f;
constexpr float kPitchBackDegrees = -10.0f;
constexpr float kPitchSeconds = 0.6f;
constexpr float kFlyOffSeconds = 2.5f;

// Turns the plane's nose by `degrees` about its right side, relative to where it points now.
engine::TweenHandle Pitch(engine::Transform& plane, float degrees) {
    return Tweens::Rotate(plane, plane.eulerAngles() + plane.right() * degrees, kPitchSeconds,
                          engine::RotateMode::FastBeyond360);
}

}  // namespace

void StickmanTakeFlightController::PlayAnim() {
    StartRoutine(TakeOff());
}

engine::Routine StickmanTakeFlightController::TakeOff() {
    engine::Transform* character = _stickman.get();
    engine::Transform* flyer = plane.get();
    if (!character || !flyer || !runTarget || !jumpTarget) {
        // Nothing to show: the level is won all the same, once the opening that started the
        // take-off has finished its own bookkeeping.
        co_await engine::NextFrame();
        if (auto* ui = Tavo::Corrin::UI::UIManager::Instance()) {
            ui->SuccessGame();
        }
        co_return;
    }
    // The character sets off from where the player stands.
    if (const auto* player = Main::Scripts::Player::Instance()) {
        character->SetPositionAndRotation(player->transform().position(),
                                          player->transform().rotation());
    }
    character->sceneObject().SetActive(true);
    anim = character->sceneObject().GetComponentInChildren<engine::Animator>(true);
    if (anim) {
        anim->SetTrigger("Run");
    }
    character->LookAt(
        glm::vec3(runTarget->position().x, character->position().y, runTarget->position().z));
    co_await Tweens::Move(*character, runTarget->position(), kRunSeconds);

    Tavo::Corrin::Helper::Log("jump");
    if (anim) {
        anim->SetTrigger("Jump");
    }
    co_await Tweens::Move(*character, jumpTarget->position(), kJumpSeconds);

    // Seated: the character flies off with the plane.
    character->SetPositionAndRotation(jumpTarget->position(), flyer->rotation());
    character->SetParent(flyer);
    if (_endCam) {
        _endCam->SetActive(true);
    }
    if (anim) {
        anim->SetTrigger("Drive");
    }
    co_await engine::WaitSeconds(kSeatedSeconds);

    Tweens::Move(*flyer, kClimb, kClimbSeconds).SetRelative();
    co_await Pitch(*flyer, kPitchUpDegrees);
    Pitch(*flyer, kPitchBackDegrees);
    co_await engine::WaitSeconds(kFlyOffSeconds);

    if (auto* ui = Tavo::Corrin::UI::UIManager::Instance()) {
        ui->SuccessGame();
    }
}

}  // namespace Cutscene
