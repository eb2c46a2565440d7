/*
 * Finds the animator and hashes one trigger per animation type when created, then passes speed,
 * trigger and magnet changes on; without an animator the calls do nothing.
 */
#include "game/player/PlayerAnimationController.h"

#include "engine/core/SceneObject.h"

namespace Main::Scripts {

void PlayerAnimationController::OnCreate() {
    _animator = sceneObject().GetComponentInChildren<engine::Animator>();
    for (const AnimationType type : kAnimationTypes) {
        _hashDictionary[type] = engine::Animator::StringToHash(NameOf(type));
    }
}

void PlayerAnimationController::SetSpeed(float speed) {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetFloat(Speed, speed);
    }
}

void PlayerAnimationController::SetAnimation(AnimationType Animation) {
    if (engine::Animator* animator = _animator.get()) {
        // A type missing from kAnimationTypes would get a new entry with hash zero here, so list
        // new types there too.
        animator->SetTrigger(_hashDictionary[Animation]);
    }
}

void PlayerAnimationController::SetMagnetBool(bool isOpenMagnet) {
    if (engine::Animator* animator = _animator.get()) {
        animator->SetBool(MagnetExist, isOpenMagnet);
    }
}

}  // namespace Main::Scripts
