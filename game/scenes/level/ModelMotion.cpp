/*
 * Computes each frame's pose from the total time moved and the pose captured at start, not from
 * the previous frame, so rounding errors do not pile up. A part with a start trigger rests until
 * that trigger is consumed, then moves for good.
 */
#include "game/scenes/level/ModelMotion.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace Main::Scripts::Models {

void ModelMotion::OnStart() {
    engine::Transform& t = transform();
    basePosition_ = t.localPosition();
    baseRotation_ = t.localRotation();
    baseScale_ = t.localScale();
    if (startTrigger != 0) {
        animator_ = sceneObject().GetComponentInParent<engine::Animator>();
    }
    moving_ = startTrigger == 0;
}

void ModelMotion::OnLateUpdate() {
    if (!moving_) {
        engine::Animator* animator = animator_.get();
        if (!animator || !animator->ConsumeTrigger(startTrigger)) {
            return;
        }
        moving_ = true;
    }
    time_ += engine::Time::deltaTime();
    constexpr float kTurn = glm::two_pi<float>();
    engine::Transform& t = transform();
    if (spinDegreesPerSecond != 0.0f) {
        const float angle = glm::radians(spinDegreesPerSecond) * time_;
        // The axis is normalized here, so it may have any length except zero.
        t.SetLocalRotation(baseRotation_ * glm::angleAxis(angle, glm::normalize(spinAxis)));
    }
    if (bobHeight != 0.0f) {
        // The cosine form starts at 0 and stays between 0 and bobHeight, so the part leaves its
        // rest pose without a jump and does not sink below it.
        const float rise = bobHeight * 0.5f * (1.0f - std::cos(kTurn * bobsPerSecond * time_));
        t.SetLocalPosition(basePosition_ + glm::vec3(0.0f, rise, 0.0f));
    }
    if (bounce != 0.0f) {
        // Taller while thinner and the other way round, so the volume seems to stay.
        const float stretch = bounce * std::sin(kTurn * bouncesPerSecond * time_);
        // A stretch of 0.06 gives 1.06 in height and 0.97 in width and depth.
        t.SetLocalScale(baseScale_ *
                        glm::vec3(1.0f - stretch * 0.5f, 1.0f + stretch, 1.0f - stretch * 0.5f));
    }
}

}  // namespace Main::Scripts::Models
