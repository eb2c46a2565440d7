/*
 * Runs the bank panel: it shows what the player could take and passes the two buttons on to Bank.
 * Withdrawing acts at once, while taking everything first asks for a rewarded video and pays only
 * when the matching finished result comes back. Each path ends in UpdateTexts, which recomputes
 * the texts from the shared balance and the player's stack. Click subscriptions are made once in
 * OnCreate, but video results are heard only while the panel is enabled.
 */
#include "game/bank/BankUI.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "game/bank/Bank.h"
#include "game/framework/utils/ExtensionFunctions.h"
#include "game/framework/utils/MoneyRange.h"
#include "game/levels/UIManager.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/InGameUI.h"
#include "game/ui/buttons/BetterButton.h"

namespace Main::Scripts {
namespace {

using Tavo::Corrin::ExtensionFunctions;
namespace MoneyRange = Tavo::Corrin::MoneyRange;

constexpr float kShakeDegrees = 10.0f;
constexpr float kShakeSeconds = 0.4f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeElasticity = 1.0f;

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class Widget>
void SetShown(const engine::Ref<Widget>& widget, bool shown) {
    // An unset widget is skipped, so a panel built without some of its parts still works.
    if (Widget* w = widget.get()) {
        w->sceneObject().SetActive(shown);
    }
}

[[nodiscard]] int32_t PlayerBankID() {
    const Player* player = Player::Instance();
    return player ? player->bankID : 0;
}

// The player's carried stack: the one the banks cached, or the player's own.
[[nodiscard]] StackMoney* PlayerStack() {
    // The cache is empty until a bank has been created with a player present, so the player's own
    // stack is the fallback.
    if (StackMoney* cached = Bank::_playerStackMoney.get()) {
        return cached;
    }
    const Player* player = Player::Instance();
    return player ? player->stackMoney.get() : nullptr;
}

}  // namespace

void BankUI::OnCreate() {
    const Tavo::Corrin::UI::UIManager* ui = Tavo::Corrin::UI::UIManager::Instance();
    _inGameUI = ui ? ui->InGameUI : nullptr;
    const engine::Ref<BankUI> self(this);
    if (engine::Button* button = withdrawButton.get()) {
        withdrawClick_ = button->onClick.Subscribe([self] {
            if (BankUI* panel = self.get()) {
                panel->OnClickWithdrawButton();
            }
        });
    }
    if (BetterButton* button = interestButton.get()) {
        interestClick_ = button->AddListener([self] {
            if (BankUI* panel = self.get()) {
                panel->OnClickInterestButton();
            }
        });
    }
}

void BankUI::OnEnable() {
    if (RwManager* ads = RwManager::Instance()) {
        rewardedResult_ = ads->OnRewardedAdResultCallback.Subscribe(
            [self = engine::Ref<BankUI>(this)](RwManager::RwCallback result,
                                               const std::string& rewardName) {
                if (BankUI* panel = self.get()) {
                    panel->RewardedAdResultCallback(result, rewardName);
                }
            });
    }
    // UpdateTexts switches to the empty-bank view but does not switch back. The normal view is
    // therefore restored first on each opening, and UpdateTexts then hides it again if the balance
    // is 0.
    SetShown(withdrawButton, true);
    SetShown(interestButton, true);
    SetShown(totalMoneyGO.get(), true);
    SetShown(noMoneyText.get(), false);
    UpdateTexts();
}

void BankUI::OnDisable() {
    rewardedResult_.Reset();
}

void BankUI::OnClickWithdrawButton() {
    ParametricAnalyticsManager::ClickedWithdrawMoney(PlayerBankID());
    // When money moves, the event raised inside closes the panel before this call returns, so the
    // refresh below may run on a closed panel.
    Bank::Withdraw();
    UpdateTexts();
}

// Pays nothing itself: the money moves later, in RewardedAdResultCallback. Without an ad manager
// the click has no effect.
void BankUI::OnClickInterestButton() {
    if (RwManager* ads = RwManager::Instance()) {
        bool isRewardExist = false;
        ads->ShowRewarded(_bankRewarded, isRewardExist);
    }
}

void BankUI::RewardedAdResultCallback(RwManager::RwCallback result, const std::string& rewardName) {
    // Runs for every result, including failed videos and those of other rewards; only the payment
    // below is filtered.
    if (auto* hud = _inGameUI.get()) {
        hud->OpenAllSpinners();
    }
    if (result == RwManager::RwCallback::Finished && rewardName == _bankRewarded) {
        GiveReward();
    }
}

void BankUI::GiveReward() {
    ParametricAnalyticsManager::ClickedGetInterest(PlayerBankID());
    Bank::Interest();
    UpdateTexts();
}

// Example with a note value of 10, a stack size of 50 and 20 free places: the room is 200. A
// balance of 500 then offers 200, a balance of 150 offers all 150, and the capacity line shows 500
// whatever is already carried.
void BankUI::UpdateTexts() {
    const int32_t balance = Bank::moneyCount;
    const StackMoney* stack = PlayerStack();
    const int32_t stackSize = stack ? stack->stackSize : 0;
    const int32_t noteValue = stack ? stack->moneyValue : 0;
    const int32_t room = stack ? MoneyRange::Times(stack->FreePlaces(), noteValue) : 0;

    if (balance != 0) {
        // A missing stack counts as no room, so it shows the same text as a full one.
        if (room <= 0) {
            if (gainMoneyText) {
                gainMoneyText->text = _maxString;
            }
            if (Player* player = Player::Instance()) {
                // A refresh is not only text: each one with money in the bank and no room calls
                // this on the player, including refreshes that follow a deposit.
                player->OpenMaxCapacity();
            }
        } else if (gainMoneyText) {
            gainMoneyText->text = ExtensionFunctions::FormatMoney(std::min(room, balance));
        }
    } else {
        SetShown(withdrawButton, false);
        SetShown(interestButton, false);
        SetShown(totalMoneyGO.get(), false);
        SetShown(noMoneyText.get(), true);
    }
    const std::string balanceText = ExtensionFunctions::FormatMoney(balance);
    if (afterInvestMoneyText) {
        afterInvestMoneyText->text = balanceText;
    }
    if (totalMoney) {
        totalMoney->text = balanceText;
    }
    if (capacityText) {
        capacityText->text =
            _yourCapacityString +
            ExtensionFunctions::FormatMoney(MoneyRange::Times(stackSize, noteValue)) + _maxString;
    }
}

void BankUI::DoWrongAnimation(bool isWithdraw) {
    engine::Transform* button = nullptr;
    if (isWithdraw) {
        button = withdrawButton ? &withdrawButton->transform() : nullptr;
    } else {
        button = interestButton ? &interestButton->transform() : nullptr;
    }
    // Both buttons share this id, so a new refusal ends the shake still running on either of them
    // and repeated presses do not pile up rotations.
    engine::Tweens::Kill(_bankAnimKey, true);
    if (!button) {
        return;
    }
    // Turns about z only, so the button rocks within the plane of the screen.
    engine::Tweens::PunchRotation(*button, glm::vec3(0.0f, 0.0f, kShakeDegrees), kShakeSeconds,
                                  kShakeVibrato, kShakeElasticity)
        .SetEase(engine::Ease::Linear)
        .SetId(_bankAnimKey);
}

}  // namespace Main::Scripts
