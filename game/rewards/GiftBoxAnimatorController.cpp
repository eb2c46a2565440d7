/*
 * Fires the idle trigger on the box's animator, if one is set.
 */
#include "game/rewards/GiftBoxAnimatorController.h"

namespace Main::Scripts::GamePlay::GiftBox {

void GiftBoxAnimatorController::Idle() {
    if (animator) {
        animator->SetTrigger(idle);
    }
}

}  // namespace Main::Scripts::GamePlay::GiftBox
