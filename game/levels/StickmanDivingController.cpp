/*
 * Plays the parachute opening as a single coroutine, in which awaited tweens hold back the next
 * step and the others run beside it. With the waits below, about 8.96 seconds pass from the start
 * to the finished event: 2.5 flying in, 0.26 drifting, 4 floating, 0.2 dropping and 2 at rest. The
 * plane and character pointers are taken once and used across those waits, so both objects must
 * live until the routine ends. ShowFinalPlane comes last and is not waited for.
 */
#include "game/levels/StickmanDivingController.h"

#include "engine/anim/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/graphics/Particles.h"
#include "engine/tween/Tweens.h"
#include "game/player/Player.h"
#include "game/ui/CameraManager.h"

namespace Cutscene {
namespace {

using engine::Ease;
using engine::Tweens;

constexpr glm::vec3 kWorldForward{0.0f, 0.0f, 1.0f};
constexpr float kFlyInDistance = 10.0f;
constexpr float kFlyInSeconds = 2.5f;
constexpr float kDriftDistance = 2.0f;
constexpr float kDriftSeconds = 10.0f;
constexpr float kDipDepth = 7.0f;
constexpr float kDipSeconds = 0.3f;
constexpr float kFlyAwayDistance = 40.0f;
constexpr float kFlyAwaySeconds = 5.0f;
constexpr float kParachuteOpenSeconds = 0.35f;
constexpr float kSwayDegrees = 7.0f;
constexpr float kSwaySeconds = 0.7f;
constexpr int kSwayLoops = 4;
// The character floats to just above the landing point, then drops onto it.
constexpr glm::vec3 kFloatAbove{0.0f, 1.0f, 0.0f};
constexpr float kFloatSeconds = 4.0f;
constexpr float kDropSeconds = 0.2f;
constexpr float kParachuteCloseSeconds = 0.2f;
constexpr int kDustPuffs = 24;
constexpr float kAfterLandingSeconds = 2.0f;
constexpr float kFinalPlaneGrowSeconds = 0.4f;

// Gives null when the manager, its start camera or the camera component is missing; the cutscene
// then plays without steering a camera.
engine::VirtualCamera* StartCamera() {
    const auto* cameras = Main::Scripts::CameraManager::Instance();
    engine::SceneObject* start = cameras ? cameras->StartCam() : nullptr;
    return start ? start->GetComponent<engine::VirtualCamera>() : nullptr;
}

}  // namespace

void StickmanDivingController::StartAnimation() {
    StartRoutine(StartAnimationCoroutine());
}

engine::Routine StickmanDivingController::StartAnimationCoroutine() {
    engine::Transform* character = _stickman.get();
    engine::Transform* flyer = plane.get();
    if (!character || !flyer) {
        // The event is raised even when there is nothing to show, so a listener waiting for the
        // end still continues. The player's model has not been closed yet at this point.
        OnAnimationFinished.Raise();
        co_return;
    }
    anim = character->sceneObject().GetComponentInChildren<engine::Animator>(true);
    if (_finalPlane) {
        _finalPlane->SetActive(false);
    }
    if (auto* player = Main::Scripts::Player::Instance()) {
        player->ClosePlayerModel();
    }
    // The camera first watches the spot where the plane brings the character, then the
    // character.
    tempGO = &sceneObject().world().CreateObject("CutsceneCameraPoint");
    tempGO->transform().SetPosition(character->position());
    engine::VirtualCamera* camera = StartCamera();
    if (camera) {
        camera->follow = &tempGO->transform();
    }
    // Stepping back by the same distance as the relative move makes the plane arrive exactly at
    // its scene position: from z = 5 it starts at -5 and ends at 5.
    flyer->SetPosition(flyer->position() - kWorldForward * kFlyInDistance);
    co_await Tweens::Move(*flyer, kWorldForward * kFlyInDistance, kFlyInSeconds).SetRelative();

    if (camera) {
        camera->follow = character;
    }
    // Not awaited: the plane keeps creeping forward during the two short waits and is stopped at
    // the jump, long before the 10 seconds are up.
    Tweens::Move(*flyer, kWorldForward * kDriftDistance, kDriftSeconds).SetRelative();
    co_await engine::WaitSeconds(0.01f);
    co_await engine::WaitSeconds(0.25f);

    // The jump.
    Tweens::Kill(*flyer);
    Tweens::Move(*flyer, {0.0f, -kDipDepth, 0.0f}, kDipSeconds).SetRelative();
    Tweens::Move(*flyer, kWorldForward * kFlyAwayDistance, kFlyAwaySeconds).SetRelative();
    if (engine::Transform* canopy = parachute.get()) {
        canopy->sceneObject().SetActive(true);
        Tweens::Scale(*canopy, 1.0f, kParachuteOpenSeconds).SetEase(Ease::OutBack);
    }
    // Off the plane, the character no longer inherits its dive and departure, which would disturb
    // the move to the landing point.
    character->SetParent(nullptr);
    if (anim) {
        anim->SetTrigger("Parachute");
    }
    // Four back-and-forth legs of 0.7 seconds take 2.8, so the sway is over before the 4-second
    // float ends. An even number of legs brings the character back to the rotation it started
    // with.
    Tweens::LocalRotate(*character, character->forward() * kSwayDegrees, kSwaySeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(kSwayLoops, engine::LoopType::Yoyo);
    co_await Tweens::Move(*character, landing + kFloatAbove, kFloatSeconds);

    if (anim) {
        anim->SetTrigger("Fall");
    }
    co_await Tweens::Move(*character, landing, kDropSeconds);

    if (engine::Particles* dust = _dustParticle.get()) {
        dust->Emit(kDustPuffs);
    }
    if (engine::Transform* canopy = parachute.get()) {
        Tweens::Scale(*canopy, 0.0f, kParachuteCloseSeconds);
    }
    co_await engine::WaitSeconds(kAfterLandingSeconds);

    // The cutscene model goes before the player's model returns, so the two are not shown
    // together.
    if (character->childCount() > 0) {
        character->GetChild(0)->sceneObject().SetActive(false);
    }
    if (auto* player = Main::Scripts::Player::Instance()) {
        player->OpenPlayerModel();
    }
    // Raised before the plane is hidden and the parked one appears, so listeners must not count on
    // either having happened.
    OnAnimationFinished.Raise();
    flyer->sceneObject().SetActive(false);
    ShowFinalPlane();
}

void StickmanDivingController::ShowFinalPlane() {
    engine::SceneObject* parked = _finalPlane.get();
    if (!parked) {
        return;
    }
    engine::Transform& model = parked->transform();
    // The scene scale has to be read before it is zeroed below, since it is the size the model
    // grows back to.
    const glm::vec3 scale = model.localScale();
    parked->SetActive(true);
    model.SetLocalScale(glm::vec3(0.0f));
    Tweens::Scale(model, scale, kFinalPlaneGrowSeconds).SetEase(Ease::OutBack);
}

}  // namespace Cutscene
