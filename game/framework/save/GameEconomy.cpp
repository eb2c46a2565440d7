#include "game/framework/save/GameEconomy.h"

#include "engine/prefs/Prefs.h"
#include "game/framework/utils/MoneyRange.h"

namespace Tavo::Corrin {
namespace {
constexpr const char* kPlayerMoney = "PlayerMoney";
}

int32_t GameEconomy::PlayerMoney() {
    return engine::Prefs::GetInt(kPlayerMoney, 0);
}

void GameEconomy::AdjustPlayerMoney(int32_t amount) {
    const int32_t old = PlayerMoney();
    // A rich wallet stays at the top rather than wrap round to nothing.
    const int32_t balance = MoneyRange::Sum(old, amount);
    engine::Prefs::SetInt(kPlayerMoney, balance);
    OnPlayerMoneyUpdate.Raise(balance, balance > old);
}

void GameEconomy::ResetPlayerMoney() {
    engine::Prefs::SetInt(kPlayerMoney, 0);
    engine::Prefs::DeleteKey(kPlayerMoney);
}

}  // namespace Tavo::Corrin
