#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace Main::Scripts {
class UnlockableFieldController;
}

namespace Main::Scripts::GamePlay::GiftBox {

namespace GiftBoxUI {
class GiftBoxUIController;
}
class GiftBoxTrigger;

// A gift box standing on a field. Running into it opens the reward screen for that field;
// when the screen is claimed or declined, or the countdown ran out, the box shrinks away.
class GiftBox : public engine::Component {
public:
    // The first contact: the reward screen opens for this box's field.
    void GiftBoxTriggered();
    // The reward screen paid a prize (the index is the game's and not needed here).
    void AfterClaimed(int32_t prizeIndex);
    // Shrinks the box away, once it has been touched or has expired; otherwise nothing.
    void CloseGiftBox();
    // Opens the reward screen without a contact.
    void RandomGameSelection();

    // Scene values.
    engine::Ref<GiftBoxTrigger> giftBoxTrigger;
    float scaleDuration = 0.4f;
    // Whether the world game may offer the super helper when this box opens it.
    bool incSuperHelper = true;
    engine::Ref<Main::Scripts::UnlockableFieldController> unlockableFieldController;

protected:
    void OnEnable() override;

private:
    // The level's one reward screen, found when the box becomes active.
    engine::Ref<GiftBoxUI::GiftBoxUIController> _giftBoxUIController;
    // Kept for the box's whole life: a box that is gone stays subscribed and its closed
    // trigger keeps it from reacting twice.
    engine::Subscription triggered_;
    engine::Subscription claimed_;
    engine::Subscription cancelled_;
};

}  // namespace Main::Scripts::GamePlay::GiftBox
