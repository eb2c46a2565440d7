/*
 * Makes a box hop towards the middle when it becomes active and puts it to work once it lands.
 * Appear picks the direction and starts the jump; the jump's completion calls Landed, which opens
 * the triggers, starts the countdown and the idle animation, and then tells the listeners.
 */
#include "game/rewards/GiftBoxAppearAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/framework/utils/TweenExtension.h"
#include "game/rewards/GiftBoxAnimatorController.h"
#include "game/rewards/GiftBoxTimer.h"
#include "game/rewards/GiftBoxTrigger.h"
#include "game/services/ParametricAnalyticsManager.h"

namespace Main::Scripts::GamePlay::GiftBox {
namespace {

constexpr float kSquashHeight = 0.2f;
constexpr float kStretchHeight = 1.5f;

}  // namespace

void GiftBoxAppearAnimation::Appear() {
    // Counted as found even when it hides itself below.
    ParametricAnalyticsManager::FoundGiftBox();
    engine::Transform& box = transform();
    const glm::vec3 from = box.position();
    // A box on the middle line has no side to hop towards: it stays away.
    if (from.x == 0.0f) {
        sceneObject().SetActive(false);
        return;
    }
    // A box at x = 5 lands at 2 and one at x = -5 lands at -2; y and z stay as they were.
    const float towardsMiddle = from.x > 0.0f ? -XAxisValue : XAxisValue;
    engine::Ref<GiftBoxAppearAnimation> self(*this);
    Tavo::Corrin::TweenExtension::DOFancyJump(box, {from.x + towardsMiddle, from.y, from.z},
                                              jumpPower, animationDuration, kSquashHeight,
                                              kStretchHeight)
        .OnComplete([self] {
            if (self) {
                self->Landed();
            }
        });
}

void GiftBoxAppearAnimation::Landed() {
    if (giftBoxTrigger) {
        giftBoxTrigger->OpenTriggers();
    }
    if (giftBoxTimer) {
        giftBoxTimer->StartTimer();
    }
    if (giftBoxAnimatorController) {
        giftBoxAnimatorController->Idle();
    }
    // Raised last, so listeners find the triggers opened and the countdown started.
    OnJumped.Raise(transform());
}

}  // namespace Main::Scripts::GamePlay::GiftBox
