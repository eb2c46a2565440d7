/*
 * Connects a gift box's trigger with the level's reward screen, in both directions. A touch passes
 * the box's settings on and opens the screen; a claim or a cancel comes back as an event and ends
 * in CloseGiftBox. Boxes share that one screen and so hear each other's events, which is why
 * CloseGiftBox first asks the box's own trigger whether it may close.
 */
#include "game/rewards/GiftBox.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/levels/UIManager.h"
#include "game/player/Player.h"
#include "game/rewards/GiftBoxTrigger.h"
#include "game/rewards/GiftBoxUIController.h"
#include "game/rewards/prize/WorldPrizePool.h"
#include "game/ui/InGameUI.h"

namespace Main::Scripts::GamePlay::GiftBox {

void GiftBox::OnEnable() {
    if (giftBoxTrigger) {
        triggered_ = giftBoxTrigger->OnGiftBoxTriggered.Subscribe([this] { GiftBoxTriggered(); });
    }
    auto* uiManager = Tavo::Corrin::UI::UIManager::Instance();
    if (!uiManager || !uiManager->InGameUI || !uiManager->InGameUI->giftBoxUIController) {
        return;
    }
    _giftBoxUIController = uiManager->InGameUI->giftBoxUIController;
    claimed_ = _giftBoxUIController->OnPrizeClaimed.Subscribe(
        [this](int32_t prizeIndex) { AfterClaimed(prizeIndex); });
    cancelled_ = _giftBoxUIController->OnCancelAction.Subscribe([this] { CloseGiftBox(); });
}

void GiftBox::GiftBoxTriggered() {
    if (Player* player = Player::Instance()) {
        player->triggeredUnlockableFieldController = unlockableFieldController;
    }
    GiftBoxUI::GiftBoxUIController* screen = _giftBoxUIController.get();
    // Written before OpenGameUI, so the world game already has this box's setting when the screen
    // opens.
    if (screen && screen->worldPrizePool) {
        screen->worldPrizePool->includeSuperHelper = incSuperHelper;
    }
    if (giftBoxTrigger) {
        giftBoxTrigger->CloseTriggers();
    }
    if (screen) {
        screen->OpenGameUI();
    }
}

void GiftBox::AfterClaimed(int32_t /*prizeIndex*/) {
    CloseGiftBox();
}

void GiftBox::CloseGiftBox() {
    if (!giftBoxTrigger || !giftBoxTrigger->Closable()) {
        return;
    }
    engine::Transform& box = transform();
    // The callback holds this reference instead of the box itself, and checks it in case the
    // object is gone when the shrinking ends.
    engine::Ref<engine::SceneObject> boxObject(sceneObject());
    // Stops tweens still running on the box so that they do not compete with the shrinking.
    engine::Tweens::Kill(box);
    engine::Tweens::Scale(box, 0.0f, scaleDuration)
        .SetEase(engine::Ease::InBack)
        .OnComplete([boxObject] {
            if (boxObject) {
                boxObject->SetActive(false);
            }
        });
}

void GiftBox::RandomGameSelection() {
    if (_giftBoxUIController) {
        _giftBoxUIController->OpenGameUI();
    }
}

}  // namespace Main::Scripts::GamePlay::GiftBox
