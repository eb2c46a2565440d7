#include "game/framework/save/GameEconomy.h"

#include <algorithm>
#include <limits>

#include "engine/prefs/Prefs.h"

namespace Tavo::Corrin {
namespace {
constexpr const char* kPlayerMoney = "PlayerMoney";
}

int32_t GameEconomy::PlayerMoney() {
    return engine::Prefs::GetInt(kPlayerMoney, 0);
}

void GameEconomy::AdjustPlayerMoney(int32_t amount) {
    const int64_t old = PlayerMoney();
    // Summed wide and held at the top: a rich wallet must not wrap round to nothing.
    const int64_t sum = std::clamp<int64_t>(old + amount, 0, std::numeric_limits<int32_t>::max());
    const auto balance = static_cast<int32_t>(sum);
    engine::Prefs::SetInt(kPlayerMoney, balance);
    OnPlayerMoneyUpdate.Raise(balance, balance - old > 0);
}

void GameEconomy::ResetPlayerMoney() {
    engine::Prefs::SetInt(kPlayerMoney, 0);
    engine::Prefs::DeleteKey(kPlayerMoney);
}

}  // namespace Tavo::Corrin
