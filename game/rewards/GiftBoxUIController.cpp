/*
 * Runs one gift box reward from opening to payment. OpenGameUI takes the next game from the stored
 * rotation, shows its panel and locks the rest of play; a claim click asks for a video, and the
 * answer returns later through RewardedAdResultCallback, which pays just for the game still on
 * screen. Paying and declining both end in CloseGameUI, which resets the active pools, hides the
 * panel and gives control back. Panel, reward name, analytics type and payout are all picked by
 * _gameIndex, so it must not change while a panel is open.
 */
#include "game/rewards/GiftBoxUIController.h"

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "game/levels/UIManager.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerTriggerController.h"
#include "game/rewards/prize/ChestPrizePool.h"
#include "game/rewards/prize/SpinnerPrizePool.h"
#include "game/rewards/prize/WorldPrizePool.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/InGameUI.h"
#include "game/ui/buttons/BetterButton.h"

namespace Main::Scripts::GamePlay::GiftBox::GiftBoxUI {
namespace {

using Main::Scripts::ParametricAnalyticsManager;
using Main::Scripts::RwManager;

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) {
        component->sceneObject().SetActive(shown);
    }
}

template <class T>
[[nodiscard]] bool IsActive(const engine::Ref<T>& component) {
    return component && component->sceneObject().activeInHierarchy();
}

}  // namespace

// Looked up once: whatever is missing at this moment stays empty, and later steps that need it are
// skipped.
void GiftBoxUIController::OnCreate() {
    if (Player* player = Player::Instance()) {
        _player = *player;
        _playerStackMoney = player->stackMoney;
    }
    if (auto* uiManager = Tavo::Corrin::UI::UIManager::Instance()) {
        _inGameUI = uiManager->InGameUI;
    }
}

void GiftBoxUIController::OnEnable() {
    // Without this, enabling the screen again would leave two handlers on each button, and one
    // click would act twice.
    buttonClicks_.clear();
    // The order matters: claims[i] belongs to claimButtons[i], both in GameIndex order, so button
    // 1 asks for the spinner's video.
    const std::array claims{&GiftBoxUIController::OnClickChestClaimButton,
                            &GiftBoxUIController::OnClickSpinnerClaimButton,
                            &GiftBoxUIController::OnClickWorldClaimButton};
    for (size_t i = 0; i < claimButtons.size() && i < claims.size(); ++i) {
        if (claimButtons[i]) {
            buttonClicks_.push_back(
                claimButtons[i]->AddListener([this, click = claims[i]] { (this->*click)(); }));
        }
    }
    for (const engine::Ref<engine::Button>& cancel : cancelButtons) {
        if (cancel) {
            buttonClicks_.push_back(cancel->onClick.Subscribe([this] { OnClickCancelButton(); }));
        }
    }
    if (RwManager* ads = RwManager::Instance()) {
        adResult_ = ads->OnRewardedAdResultCallback.Subscribe(
            [this](RwManager::RwCallback result, const std::string& rewardName) {
                RewardedAdResultCallback(result, rewardName);
            });
    }
}

// While disabled the screen hears no video results, so one that finishes then pays nothing.
void GiftBoxUIController::OnDisable() {
    adResult_.Reset();
}

int32_t GiftBoxUIController::NextGameIndex() {
    int32_t index = engine::Prefs::GetInt(_gameIndexKey, 0);
    // A stored value outside the rotation (an edited store) starts it over.
    if (index < 0 || index >= GameCount) {
        index = Chest;
    }
    // The advance is saved at once, so declining a game still moves the rotation on. A stored 1
    // returns 1 and saves 2; a stored 2 returns 2 and saves 0; a stored 7 returns 0 and saves 1.
    engine::Prefs::SetInt(_gameIndexKey, index + 1 >= GameCount ? 0 : index + 1);
    return index;
}

void GiftBoxUIController::NextGameSelect() {
    _gameIndex = NextGameIndex();
}

void GiftBoxUIController::OpenGameUI() {
    _gameIndex = NextGameIndex();
    ParametricAnalyticsManager::OpenedGiftBox(AnalyticsType());
    if (_gameIndex == World) {
        SetShown(worldVideoPlayer, true);
    } else if (_gameIndex == Chest) {
        SetShown(chestVideoPlayer, true);
    }
    // The cast turns a negative index into a huge one, so a single comparison guards both ends.
    if (static_cast<size_t>(_gameIndex) < gameHoldersList.size()) {
        SetShown(gameHoldersList[_gameIndex], true);  // its pool draws its prizes now
    }
    SetModal(true);
}

bool GiftBoxUIController::IsOpen() const {
    return static_cast<size_t>(_gameIndex) < gameHoldersList.size() &&
           gameHoldersList[_gameIndex] && gameHoldersList[_gameIndex]->activeSelf();
}

void GiftBoxUIController::OnClickChestClaimButton() {
    AskForVideo(_chestGame);
}

void GiftBoxUIController::OnClickSpinnerClaimButton() {
    AskForVideo(_spinnerGame);
}

void GiftBoxUIController::OnClickWorldClaimButton() {
    AskForVideo(_worldGame);
}

const char* GiftBoxUIController::RewardName() const {
    switch (_gameIndex) {
        case Spinner:
            return _spinnerGame;
        case World:
            return _worldGame;
        default:
            return _chestGame;
    }
}

void GiftBoxUIController::AskForVideo(const char* rewardName) const {
    // The answer comes through the result event, also when no video is there.
    if (RwManager* ads = RwManager::Instance()) {
        bool isRewardExist = false;
        ads->ShowRewarded(rewardName, isRewardExist);
    }
}

void GiftBoxUIController::RewardedAdResultCallback(RwManager::RwCallback result,
                                                   const std::string& rewardName) {
    // Done for every result, ahead of the checks below, so a failed video or another feature's
    // gets it too.
    if (_inGameUI) {
        _inGameUI->OpenAllSpinners();
    }
    if (result != RwManager::RwCallback::Finished) {
        return;  // the screen stays open with the same prize
    }
    // Only the video this screen asked for pays: another feature's, another game's, or one
    // that ends after the screen has closed would pay a prize that is not on offer.
    if (!IsOpen() || rewardName != RewardName()) {
        return;
    }
    // Each branch ends by closing the screen, so a second Finished result for the same video fails
    // the IsOpen check above and is not paid again.
    switch (_gameIndex) {
        case Chest:
            GiveChestReward();
            break;
        case Spinner:
            GiveSpinnerReward();
            break;
        default:
            GiveWorldReward();
            break;
    }
}

void GiftBoxUIController::GiveChestReward() {
    if (_playerStackMoney && chestPrizePool) {
        // The total is read before CloseGameUI, whose UIReset resets the pool it comes from.
        _playerStackMoney->CreateInstantReward(chestPrizePool->TotalPrizeValue());
    }
    // Raised while the panel is still up, so a listener sees IsOpen true and the same
    // CurrentGameIndex.
    OnPrizeClaimed.Raise(Chest);
    ParametricAnalyticsManager::ClaimedGiftBox(_chestGameKey);
    CloseGameUI();
}

void GiftBoxUIController::GiveSpinnerReward() {
    if (_playerStackMoney && spinnerPrizePool) {
        _playerStackMoney->CreateInstantReward(spinnerPrizePool->TotalPrize());
    }
    OnPrizeClaimed.Raise(Spinner);
    ParametricAnalyticsManager::ClaimedGiftBox(_spinnerGameKey);
    CloseGameUI();
}

void GiftBoxUIController::GiveWorldReward() {
    if (worldPrizePool) {
        worldPrizePool->GiveReward();
    }
    OnPrizeClaimed.Raise(World);
    ParametricAnalyticsManager::ClaimedGiftBox(_worldGameKey);
    CloseGameUI();
}

void GiftBoxUIController::OnClickCancelButton() {
    // Closed first, so listeners of OnCancelAction find IsOpen already false, unlike those of
    // OnPrizeClaimed.
    CloseGameUI();
    OnCancelAction.Raise();
}

void GiftBoxUIController::CloseGameUI() {
    ParametricAnalyticsManager::NoThanksGiftBox(AnalyticsType());
    if (_gameIndex == World && worldPrizePool) {
        ParametricAnalyticsManager::NoThanksPowerUp(
            Game::Prize::WorldPrizePool::KeyOf(worldPrizePool->worldPrizeType));
    }
    // Must come before the panel is hidden: UIReset skips pools that are not active in the
    // hierarchy, so one inside a hidden panel would keep its old state.
    UIReset();
    if (static_cast<size_t>(_gameIndex) < gameHoldersList.size()) {
        SetShown(gameHoldersList[_gameIndex], false);
    }
    // The buttons of all the games are hidden, not just the current one's, with cancel buttons
    // paired to claim buttons by index.
    for (size_t i = 0; i < claimButtons.size(); ++i) {
        SetShown(claimButtons[i], false);
        if (i < cancelButtons.size()) {
            SetShown(cancelButtons[i], false);
        }
    }
    SetModal(false);
}

// Goes by which pools are active rather than by _gameIndex, so a call with none active changes
// nothing.
void GiftBoxUIController::UIReset() {
    if (IsActive(chestPrizePool)) {
        chestPrizePool->ChestPrizePoolReset();
        SetShown(chestVideoPlayer, false);
    }
    if (IsActive(spinnerPrizePool)) {
        spinnerPrizePool->SpinnerPrizePoolReset();
    }
    if (IsActive(worldPrizePool)) {
        worldPrizePool->WorldPrizePoolReset();
        SetShown(worldVideoPlayer, false);
    }
}

// Open: the player stops, the HUD's other widgets hide and contacts are off. Closed: all of
// that comes back, contacts at the player's next touch so the box's own area triggers
// nothing.
void GiftBoxUIController::SetModal(bool open) const {
    if (_player && _player->playerMovement) {
        _player->playerMovement->SetCanMove(!open);
    }
    if (_inGameUI) {
        if (open) {
            _inGameUI->CloseAllUI();
        } else {
            _inGameUI->OpenAllUI();
        }
    }
    if (_player && _player->playerTriggerController) {
        if (open) {
            _player->playerTriggerController->canTrigger = false;
        } else {
            // canTrigger is left false here: turning it on at once would let the box's own area
            // fire under the player.
            _player->playerTriggerController->canTriggerClickable = true;
        }
    }
}

// Makes the same choice as RewardName from a separate set of strings. The two differ in case
// ("chestGame" here, "ChestGame" there) and cannot be swapped, because the video result is
// compared with the RewardName set.
const char* GiftBoxUIController::AnalyticsType() const {
    switch (_gameIndex) {
        case Spinner:
            return _spinnerGameKey;
        case World:
            return _worldGameKey;
        default:
            return _chestGameKey;
    }
}

}  // namespace Main::Scripts::GamePlay::GiftBox::GiftBoxUI
