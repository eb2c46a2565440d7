/*
 * Runs two entrances side by side: both buttons are switched on at scale zero and grow to full
 * size, and the claim button's completion starts its endless pulse.
 */
#include "game/ui/buttons/ClaimCancelButtonAnimation.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/rewards/GiftBoxButtonValues.h"

namespace Main::Scripts {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kCancelDelay = 1.0f;

}  // namespace

void ClaimCancelButtonAnimation::ButtonAnimation(engine::Transform& claimButton,
                                                 engine::Transform& cancelButton) {
    using GamePlay::GiftBox::GiftBoxButtonValues;
    const float claimDuration = GiftBoxButtonValues::ClaimButtonOpenDuration;
    // A screen opened again must not leave the last entrance's pulse fighting the new one.
    engine::Tweens::Kill(claimButton);
    engine::Tweens::Kill(cancelButton);

    claimButton.sceneObject().SetActive(true);
    claimButton.SetLocalScale(kZero);
    // The completion runs later, when the button may already be gone, so it holds a checked
    // reference instead of the parameter.
    engine::Ref<engine::Transform> claim = claimButton;
    engine::Tweens::Scale(claimButton, kOne, claimDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([claim, claimDuration] {
            if (claim) {
                engine::Tweens::Scale(*claim, kPulseScale, claimDuration * 2.0f)
                    .SetEase(engine::Ease::OutSine)
                    .SetLoops(-1, engine::LoopType::Yoyo);
            }
        });

    cancelButton.sceneObject().SetActive(true);
    // Set at once because the tween waits out its delay first; otherwise a reopened screen would
    // show the cancel button at its old scale for that second.
    cancelButton.SetLocalScale(kZero);
    engine::Tweens::Scale(cancelButton, kOne, GiftBoxButtonValues::CancelButtonOpenDuration)
        .SetEase(engine::Ease::Linear)
        .SetDelay(kCancelDelay);
}

}  // namespace Main::Scripts
