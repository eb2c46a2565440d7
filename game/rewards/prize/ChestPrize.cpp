/*
 * Handles one chest from tap to revealed amount. A click passes through OnPointerClick to
 * TurnAction, which locks the chest, reports it to the pool, starts the opening clip and schedules
 * RevealPrize for when the clip is over. The raycast flag of the chest picture doubles as the
 * state "can still be opened", and ChestPrizeReset turns it back on. Clips are requested from the
 * pool by ID.
 */
#include "game/rewards/prize/ChestPrize.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/utils/ExtensionFunctions.h"
#include "game/framework/utils/Helper.h"
#include "game/rewards/VideoPlayerController.h"
#include "game/rewards/prize/ChestPrizePool.h"
#include "game/rewards/prize/MoneyPrizeValue.h"
#include "game/rewards/prize/ShowObject.h"
#include "game/ui/haptics/HapticManager.h"

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {
namespace {

constexpr float kRevealSeconds = 0.35f;

}  // namespace

void ChestPrize::SetMoney(int32_t value) {
    moneyValue = value;
    if (moneyText) {
        // The label shows money, not the multiple: a value of 3 is formatted as 3 * 50 = 150.
        moneyText->text = Tavo::Corrin::ExtensionFunctions::FormatMoney(Money());
    }
}

int32_t ChestPrize::Money() const {
    return moneyValue * MoneyPrizeValue::MoneyBase;
}

void ChestPrize::StopClip() {
    if (chestPrizePool) {
        chestPrizePool->StopClip(ID);
    }
}

void ChestPrize::ChestPrizeReset() {
    // Must come first: a RevealPrize still waiting from the last game would otherwise hide the
    // chest again after this reset.
    StopAllRoutines();
    if (chestGameRenderTexture) {
        chestGameRenderTexture->raycastTarget = true;
        chestGameRenderTexture->sceneObject().SetActive(true);
    }
    Show(prizeHolder, false);
    Show(grayOverlay, false);
    Show(dollarBlast, false);
    if (chestPrizePool) {
        chestPrizePool->PlayIdleClip(ID);
    }
}

void ChestPrize::PrizeHolderAnimation() {
    engine::SceneObject* holder = prizeHolder.get();
    if (!holder) {
        return;
    }
    holder->SetActive(true);
    // The holder starts from nothing at each reveal; OutBack then carries it a little past full
    // size before it settles at 1.
    holder->transform().SetLocalScale(glm::vec3(0.0f));
    engine::Tweens::Scale(holder->transform(), 1.0f, kRevealSeconds).SetEase(engine::Ease::OutBack);
}

void ChestPrize::DeactivateRaycastTarget() {
    if (chestGameRenderTexture) {
        chestGameRenderTexture->raycastTarget = false;
    }
}

bool ChestPrize::Receives(engine::PointerEventKind kind) const {
    return kind == engine::PointerEventKind::Click;
}

void ChestPrize::OnPointerClick(const engine::PointerEventData& /*data*/) {
    // A chest whose target is off (opened, or the game is over) takes no more taps.
    if (chestGameRenderTexture && chestGameRenderTexture->raycastTarget) {
        TurnAction();
    }
}

void ChestPrize::TurnAction() {
    Tavo::Corrin::Haptic::HapticManager::Haptic(Tavo::Corrin::Haptic::HapticType::Selection);
    // Locks the chest before the pool counts it, so a second tap during the clip cannot spend
    // another turn.
    DeactivateRaycastTarget();
    if (chestPrizePool) {
        // On the last turn this call also ends the game and stops the clips of unopened chests.
        // The pool has listed this ID as opened by then, so the opening clip started next keeps
        // playing.
        chestPrizePool->CheckGameControl(ID);
        chestPrizePool->PlayOpeningClip(ID);
    }
    Show(dollarBlast, true);
    StartRoutine(Tavo::Corrin::Helper::InvokeAction(
        [this] { RevealPrize(); }, VideoPlayer::VideoPlayerController::OpeningClipDuration));
}

void ChestPrize::RevealPrize() {
    if (chestGameRenderTexture) {
        chestGameRenderTexture->raycastTarget = false;
        chestGameRenderTexture->sceneObject().SetActive(false);
    }
    Show(dollarBlast, false);
    PrizeHolderAnimation();
}

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
