/*
 * Reports a box's first contact through an event, to which OnEnable subscribes the stopping of the
 * countdown, and switches the contact area on and off.
 */
#include "game/rewards/GiftBoxTrigger.h"

#include "engine/core/SceneObject.h"
#include "game/rewards/GiftBoxTimer.h"

namespace Main::Scripts::GamePlay::GiftBox {

void GiftBoxTrigger::OnEnable() {
    stopTimer_ = OnGiftBoxTriggered.Subscribe([this] {
        if (giftBoxTimer) {
            giftBoxTimer->StopTimer();
        }
    });
}

void GiftBoxTrigger::OnInteractEnter() {
    if (_isTriggered) {
        return;
    }
    // Set before raising, so a contact arriving from inside a listener is ignored.
    _isTriggered = true;
    OnGiftBoxTriggered.Raise();
}

void GiftBoxTrigger::OpenTriggers() {
    if (triggers) {
        triggers->SetActive(true);
    }
}

void GiftBoxTrigger::CloseTriggers() {
    if (triggers) {
        triggers->SetActive(false);
    }
    closable_ = true;
}

}  // namespace Main::Scripts::GamePlay::GiftBox
