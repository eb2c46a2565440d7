/*
 * Holds one money balance for all bank buildings and saves it on each change. Deposit, Withdraw
 * and Interest are static: they store the new balance through SaveBalance first and raise their
 * event second, because the listeners read moneyCount. Each building subscribes in OnCreate to
 * rewrite its own label and to close the panel after money moved to the player. The player's stack
 * and the in-game screen are cached there too, so Withdraw and Interest need a bank created once
 * the player exists.
 */
#include "game/bank/Bank.h"

#include <algorithm>

#include "game/bank/BankUI.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/utils/ExtensionFunctions.h"
#include "game/framework/utils/Helper.h"
#include "game/framework/utils/MoneyRange.h"
#include "game/levels/UIManager.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/player/PlayerMoney.h"
#include "game/ui/InGameUI.h"

namespace Main::Scripts {
namespace {

using Tavo::Corrin::Helper;
using Tavo::Corrin::UI::UIManager;
using Tavo::Corrin::UI::InGame::InGameUI;

}  // namespace

void Bank::OnCreate() {
    moneyCount = PlayerPrefKeys::GetBankCredit();
    UpdateText();
    const engine::Ref<Bank> self(this);
    auto refresh = [self] {
        // The bank is looked up again at each raise, so a raise after it is gone does nothing.
        if (Bank* bank = self.get()) {
            bank->UpdateText();
        }
    };
    updatedText_ = OnUpdatedText.Subscribe(refresh);
    withdrawText_ = OnWithdrawButtonPressed.Subscribe(refresh);
    getAllText_ = OnGetAllMoneyButtonPressed.Subscribe(refresh);

    const UIManager* ui = UIManager::Instance();
    _inGameUI = ui ? ui->InGameUI : nullptr;
    if (const Player* player = Player::Instance()) {
        _playerStackMoney = player->stackMoney;
        _playerMoney = player->playerMoney;
    }
    // Money that moved onto the stack ends the visit: the panel closes.
    auto closePanel = [] {
        if (InGameUI* screen = _inGameUI.get()) {
            screen->CloseBankUI();
        }
    };
    // Every building subscribes its own copy, so with three banks one withdrawal calls CloseBankUI
    // three times.
    getAllClose_ = OnGetAllMoneyButtonPressed.Subscribe(closePanel);
    withdrawClose_ = OnWithdrawButtonPressed.Subscribe(closePanel);
}

void Bank::OnDisable() {
    updatedText_.Reset();
    withdrawText_.Reset();
    getAllText_.Reset();
    withdrawClose_.Reset();
    getAllClose_.Reset();
}

void Bank::Deposit(int32_t money) {
    // Held at the top, so a long game of helper deposits cannot wrap round.
    SaveBalance(Tavo::Corrin::MoneyRange::Sum(moneyCount, money));
    OnUpdatedText.Raise();
}

void Bank::Withdraw() {
    StackMoney* stack = _playerStackMoney.get();
    if (!stack) {
        Helper::LogWarning("No player stack to withdraw the bank's money onto");
        return;
    }
    // The result is the part that found no room: with a balance of 500 and room for 300, 200 stays
    // in the bank.
    const int32_t left = stack->CreateInstant(moneyCount);
    // Nothing moved, so there is no save and no event, and the panel stays open.
    if (left == moneyCount) {
        return;
    }
    // A negative remainder is stored as 0, which keeps the balance from going below zero.
    SaveBalance(std::max(left, 0));
    OnWithdrawButtonPressed.Raise();
}

void Bank::Interest() {
    if (moneyCount <= 0) {
        const InGameUI* hud = _inGameUI.get();
        if (BankUI* panel = hud ? hud->bankUI.get() : nullptr) {
            // False picks the take-everything button for the shake; no event is raised, so the
            // panel stays open.
            panel->DoWrongAnimation(false);
        }
        return;
    }
    StackMoney* stack = _playerStackMoney.get();
    if (!stack) {
        // Keep the balance rather than lose it to nobody.
        Helper::LogWarning("No player to take the bank's money");
        return;
    }
    // Past the carrying capacity, as a reward.
    stack->CreateInstantReward(moneyCount);
    SaveBalance(0);
    OnGetAllMoneyButtonPressed.Raise();
}

void Bank::UpdateText() {
    if (engine::WorldLabel* label = creditText.get()) {
        label->text = Tavo::Corrin::ExtensionFunctions::FormatMoney(moneyCount);
    }
}

void Bank::SaveBalance(int32_t balance) {
    moneyCount = balance;
    PlayerPrefKeys::SetBankCredit(balance);
}

}  // namespace Main::Scripts
