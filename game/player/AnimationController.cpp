/*
 * Lets callers set animator parameters by enumeration member. OnCreate finds the animator and
 * SetUp stores one hash per member; after that the four setters all look up their hash through
 * MappedAnimator. When the animator or the mapping is missing, a setter does nothing.
 */
#include "game/player/AnimationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/framework/utils/Helper.h"

namespace AnimationTemplate {

using Tavo::Corrin::Helper;

void AnimationController::OnCreate() {
    animator = sceneObject().GetComponent<engine::Animator>();
    if (!animator) {
        Helper::LogError("Animator is null");
        return;
    }
    SetUp();
}

void AnimationController::SetUp() {
    const engine::Animator* own = animator.get();
    // The animator needs exactly as many parameters as kAnimationTypes has members, which is six.
    // On any other count the map stays empty, so the setters have no effect.
    if (!own || own->parameterCount() != static_cast<int>(kAnimationTypes.size())) {
        Helper::LogError("Animator parameter count is not equal to enum");
        return;
    }
    for (const AnimationType type : kAnimationTypes) {
        hashDictionary[type] = engine::Animator::StringToHash(NameOf(type));
    }
}

// hash is written only when type is mapped, so callers may use it only after a non-null result.
engine::Animator* AnimationController::MappedAnimator(AnimationType type, int32_t& hash) const {
    const auto it = hashDictionary.find(type);
    if (it == hashDictionary.end()) {
        return nullptr;
    }
    hash = it->second;
    // Can still be null although the hash was found, for instance when the animator has been
    // destroyed since SetUp.
    return animator.get();
}

void AnimationController::SetTrigger(AnimationType type) {
    int32_t hash = 0;
    if (engine::Animator* target = MappedAnimator(type, hash)) {
        target->SetTrigger(hash);
    }
}

void AnimationController::SetBool(AnimationType type, bool value) {
    int32_t hash = 0;
    if (engine::Animator* target = MappedAnimator(type, hash)) {
        target->SetBool(hash, value);
    }
}

void AnimationController::SetInt(AnimationType type, int32_t value) {
    int32_t hash = 0;
    if (engine::Animator* target = MappedAnimator(type, hash)) {
        target->SetInteger(hash, value);
    }
}

void AnimationController::SetFloat(AnimationType type, float value) {
    int32_t hash = 0;
    if (engine::Animator* target = MappedAnimator(type, hash)) {
        target->SetFloat(hash, value);
    }
}

}  // namespace AnimationTemplate
