/*
 * Reads the balance from the saved economy and sends changes to the HUD's counter, looked up on
 * enable; without a counter changes are dropped, while reads still work.
 */
#include "game/player/PlayerMoney.h"

#include <algorithm>

#include "game/framework/save/GameEconomy.h"
#include "game/framework/utils/Helper.h"
#include "game/levels/UIManager.h"
#include "game/ui/CurrencyUI.h"

namespace Main::Scripts {

using Tavo::Corrin::GameEconomy;
using Tavo::Corrin::UI::UIManager;
using Tavo::Corrin::UI::Currency::CurrencyUI;

void PlayerMoney::OnEnable() {
    const UIManager* ui = UIManager::Instance();
    _currencyUI = ui ? ui->CurrencyUI : nullptr;
}

int32_t PlayerMoney::Money() const {
    return GameEconomy::PlayerMoney();
}

bool PlayerMoney::HasEnoughMoney(int32_t amount) const {
    return Money() >= amount;
}

bool PlayerMoney::HasMoney() const {
    return Money() > 0;
}

void PlayerMoney::SpendMoney(int32_t amount) {
    if (CurrencyUI* counter = Counter()) {
        // Asking for 50 with a balance of 30 spends 30 and reports nothing back, so a caller that
        // needs the full price must check HasEnoughMoney first.
        counter->SpendMoney(std::min(amount, Money()), false);
    }
}

void PlayerMoney::AddMoney(int32_t value) {
    if (CurrencyUI* counter = Counter()) {
        counter->AddMoney(value);
    }
}

CurrencyUI* PlayerMoney::Counter() {
    CurrencyUI* counter = _currencyUI.get();
    // The flag is not cleared again, so each component warns at most once.
    if (!counter && !warnedNoCounter_) {
        Tavo::Corrin::Helper::LogWarning("No money counter in the scene; the wallet of", *this,
                                         "stays as it is");
        warnedNoCounter_ = true;
    }
    return counter;
}

}  // namespace Main::Scripts
