/*
 * Puts the winning virtual camera's pose onto the brain's own object, one UpdateBrain call at a
 * time. UpdateBrain asks the camera system for the winner, lets SwitchTo prepare a blend or a cut
 * if it changed, moves the live camera, and hands Show either its pose or Blend's mix. The live
 * camera has to move before its pose is read. Show records what it displays, which gives a later
 * blend its starting view.
 */
#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr float kTimeTolerance = 1e-5f;

// Slope is zero at both ends, so a blend starts and stops without a jerk: 0.25 gives 0.15625 and
// 0.5 gives 0.5.
float EaseInOut(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void CameraBrain::OnEnable() {
    sceneObject().world().System<CameraSystem>().Add(*this);
}

void CameraBrain::OnDisable() {
    sceneObject().world().System<CameraSystem>().Remove(*this);
}

void CameraBrain::UpdateBrain(const CameraSystem& cameras) {
    const Clock& clock = sceneObject().world().clock();
    const float deltaTime = ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime;

    VirtualCamera* next = cameras.HighestPriority();
    const bool switched = next != live_.get();
    if (switched) {
        SwitchTo(next);
    }
    VirtualCamera* live = live_.get();
    if (!live) {
        return;
    }
    // A camera that just took over snaps to its follow position, so the blend does not head for a
    // target that is itself catching up.
    live->UpdateState(deltaTime, switched);
    Show(blending_ ? Blend(live->state(), deltaTime, switched) : live->state());
}

void CameraBrain::SwitchTo(VirtualCamera* next) {
    VirtualCamera* previous = live_.get();
    if (next && hasShown_ && defaultBlend > 0.0f) {
        // A camera still on keeps moving during the blend; otherwise start from the screen.
        const bool previousMoves = !blending_ && previous && previous->isActiveAndEnabled();
        blendFrom_ = previousMoves ? previous : nullptr;
        // Used while blendFrom_ is empty; with a moving start camera, Blend overwrites it first.
        blendFromPose_ = shown_;
        blendElapsed_ = 0.0f;
        blendDuration_ = defaultBlend;
        blending_ = true;
    } else {
        blending_ = false;
        blendFrom_ = nullptr;
    }
    // Stored even when null, so the next camera enabled counts as a switch.
    live_ = next;
}

CameraPose CameraBrain::Blend(const CameraPose& target, float deltaTime, bool justStarted) {
    VirtualCamera* from = blendFrom_.get();
    if (from && from->isActiveAndEnabled() && from != live_.get()) {
        from->UpdateState(deltaTime, false);
        blendFromPose_ = from->state();
    } else {
        blendFrom_ = nullptr;  // switched off mid-blend: hold its last pose
    }
    // The first frame stays at time 0 and shows the start pose. With a 2 s blend and 0.5 s frames,
    // t runs 0, 0.25, 0.5, 0.75, 1.
    if (!justStarted) {
        blendElapsed_ += deltaTime;
    }
    // Frame times summed in floating point may fall a hair short of the blend time.
    const bool done = blendElapsed_ >= blendDuration_ - kTimeTolerance;
    const float t = done ? 1.0f : std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f);
    if (done) {
        blending_ = false;
        blendFrom_ = nullptr;
    }
    return CameraPose::Lerp(blendFromPose_, target, EaseInOut(t));
}

void CameraBrain::Show(const CameraPose& pose) {
    shown_ = pose;
    hasShown_ = true;
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    if (Camera* camera = sceneObject().GetComponent<Camera>()) {
        camera->fieldOfView = pose.fieldOfView;
    }
}

}  // namespace engine
