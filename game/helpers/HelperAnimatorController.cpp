/*
 * Passes speed and triggers to the animator by hashed ids. Trigger ids are filled in OnCreate, so
 * SetAnimation needs that to have run; without an animator both setters do nothing.
 */
#include "game/helpers/HelperAnimatorController.h"

#include <string_view>

#include "engine/anim/Animator.h"

namespace Main::Scripts {
namespace {

// Entry order must follow the HelperAnimations values, which serve as indexes: idle = 0 reads
// entry 0.
constexpr std::array<std::string_view, 1> kTriggerNames{"idle"};

}  // namespace

const int32_t HelperAnimatorController::Speed = engine::Animator::StringToHash("Speed");

void HelperAnimatorController::OnCreate() {
    for (size_t i = 0; i < kTriggerNames.size(); ++i) {
        _hashDictionary[i] = engine::Animator::StringToHash(kTriggerNames[i]);
    }
}

void HelperAnimatorController::SetSpeed(float speed) const {
    if (engine::Animator* target = animator.get()) {
        target->SetFloat(Speed, speed);
    }
}

void HelperAnimatorController::SetAnimation(HelperAnimations animation) const {
    if (engine::Animator* target = animator.get()) {
        target->SetTrigger(_hashDictionary.at(static_cast<size_t>(animation)));
    }
}

}  // namespace Main::Scripts
