/*
 * Fires one trigger and sets one float and one integer parameter at start through the inherited
 * setters.
 */
#include "game/player/TestAnimation.h"

namespace AnimationTemplate {
namespace {

constexpr float kSampleSpeed = 1.5f;

}  // namespace

void TestAnimation::OnStart() {
    SetTrigger(AnimationType::Attack);
    SetFloat(AnimationType::Speed, kSampleSpeed);
    SetInt(AnimationType::State, 0);
}

}  // namespace AnimationTemplate
