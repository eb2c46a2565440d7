#include "game/money/MoneyValueAdjuster.h"

#include <algorithm>
#include <cmath>

#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/utils/MoneyRange.h"

namespace Main::Scripts {

int32_t MoneyValueAdjuster::BaseMoneyValue() {
    return defaultMoneyValue > 0 ? defaultMoneyValue : kBuiltInMoneyValue;
}

int32_t MoneyValueAdjuster::moneyValue() {
    // A level below 1 counts as level 1, and a value past the integer range stays at its top.
    const int32_t doublings = std::max(0, PlayerPrefKeys::CurrentLevel() - 1);
    const double value = std::round(std::pow(2.0, doublings)) * BaseMoneyValue();
    return Tavo::Corrin::MoneyRange::ClampReal(value);
}

}  // namespace Main::Scripts
