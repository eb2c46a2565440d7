#include "game/money/MoneyValueAdjuster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/framework/save/PlayerPrefKeys.h"

namespace Main::Scripts {

int32_t MoneyValueAdjuster::BaseMoneyValue() {
    return defaultMoneyValue > 0 ? defaultMoneyValue : kBuiltInMoneyValue;
}

int32_t MoneyValueAdjuster::moneyValue() {
    // A level below 1 counts as level 1, and a value past the integer range stays at its top.
    const int32_t doublings = std::max(0, PlayerPrefKeys::CurrentLevel() - 1);
    const double value = std::round(std::pow(2.0, doublings)) * BaseMoneyValue();
    return static_cast<int32_t>(
        std::min(value, static_cast<double>(std::numeric_limits<int32_t>::max())));
}

}  // namespace Main::Scripts
