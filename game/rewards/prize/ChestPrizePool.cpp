/*
 * Keeps the score of the chest game and decides when it is over. Enabling the panel draws an
 * amount for each chest; every opened chest then reports through CheckGameControl, which adds its
 * money and uses up a turn. EndGame locks the chests, greys the unopened ones and shows the total.
 * ChestPrizePoolReset has to run before another game, because enabling alone restores neither the
 * turns nor the total.
 */
#include "game/rewards/prize/ChestPrizePool.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/framework/utils/ExtensionFunctions.h"
#include "game/framework/utils/Helper.h"
#include "game/rewards/VideoPlayerController.h"
#include "game/rewards/prize/ChestPrize.h"
#include "game/rewards/prize/MoneyPrizeValue.h"
#include "game/ui/buttons/ClaimCancelButtonAnimation.h"

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {

void ChestPrizePool::OnEnable() {
    InitializePrizes();
}

void ChestPrizePool::InitializePrizes() {
    stickMen.Remember();
    const MoneyPrizeValue::Band band = MoneyPrizeValue::ChestBand();
    for (size_t i = 0; i < chestPrizes.size(); ++i) {
        if (ChestPrize* chest = chestPrizes[i].get()) {
            chest->SetMoney(MoneyPrizeValue::Draw(band));
            // The ID is the position in the list, and empty entries keep their number, so chest i
            // still matches video player i.
            chest->ID = static_cast<int32_t>(i);
        }
    }
    stickMen.SlideIn(0.0f);
}

void ChestPrizePool::CheckGameControl(int32_t indexOfPrize) {
    // The count runs 2, 1, 0 over three chests, and the game ends at 0. An index outside the list
    // still uses up a turn but adds no money.
    --_turnCount;
    if (indexOfPrize >= 0 && static_cast<size_t>(indexOfPrize) < chestPrizes.size()) {
        if (const ChestPrize* chest = chestPrizes[static_cast<size_t>(indexOfPrize)].get()) {
            totalPrizeValue_ += chest->Money();
        }
    }
    _openedIndexes.push_back(indexOfPrize);
    // Once the count has reached 0, later calls would pass the first test too; _controlEnd keeps
    // EndGame from running twice.
    if (_turnCount > 0 || _controlEnd) {
        return;
    }
    EndGame();
}

void ChestPrizePool::EndGame() {
    _controlEnd = true;
    for (const engine::Ref<ChestPrize>& ref : chestPrizes) {
        ChestPrize* chest = ref.get();
        if (!chest) {
            continue;
        }
        chest->DeactivateRaycastTarget();
        // Opened chests are left alone, since the last one has only just been tapped and its
        // opening clip is about to start.
        if (std::ranges::find(_openedIndexes, chest->ID) == _openedIndexes.end()) {
            chest->StopClip();
            if (chest->grayOverlay) {
                chest->grayOverlay->SetActive(true);
            }
        }
    }
    if (claimText) {
        claimText->text = Tavo::Corrin::ExtensionFunctions::FormatMoney(totalPrizeValue_);
    }
    if (dollarShower) {
        dollarShower->SetActive(true);
    }
    // The buttons come once the last chest has opened.
    StartRoutine(Tavo::Corrin::Helper::InvokeAction(
        [this] {
            if (claimButton && cancelButton) {
                ClaimCancelButtonAnimation::ButtonAnimation(*claimButton, *cancelButton);
            }
        },
        VideoPlayer::VideoPlayerController::OpeningClipDuration));
}

void ChestPrizePool::ChestPrizePoolReset() {
    // Drops a button animation that is still waiting, which would otherwise bring the buttons up
    // after the reset.
    StopAllRoutines();
    _turnCount = kTurns;
    totalPrizeValue_ = 0;
    _openedIndexes.clear();
    if (dollarShower) {
        dollarShower->SetActive(false);
    }
    _controlEnd = false;
    for (const engine::Ref<ChestPrize>& chest : chestPrizes) {
        if (chest) {
            // Closes the chest but leaves its old amount; a new one is drawn when the panel is
            // next enabled.
            chest->ChestPrizeReset();
        }
    }
    stickMen.Restore();
}

void ChestPrizePool::PlayOpeningClip(int32_t id) {
    if (videoPlayerController) {
        videoPlayerController->SetOpeningClip(id);
    }
}

void ChestPrizePool::PlayIdleClip(int32_t id) {
    if (videoPlayerController) {
        videoPlayerController->SetIdleClip(id);
    }
}

void ChestPrizePool::StopClip(int32_t id) {
    if (videoPlayerController) {
        videoPlayerController->StopToClip(id);
    }
}

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
