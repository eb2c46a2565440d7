#include "game/upgrades/MoneyManager.h"

#include <cmath>

#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/utils/MoneyRange.h"

namespace Main::Scripts::UpgradeButton {
namespace {

constexpr double kStepBeyondTable = 1.25;

}  // namespace

float MoneyManager::UniformScale() const {
    const int64_t product = int64_t{_baseMoney} * _scale;
    return static_cast<float>(product / 100);
}

int32_t MoneyManager::PriceFrom(int32_t level) const {
    return PriceFrom(_buttonCostValues, level);
}

int32_t MoneyManager::PriceFrom(const std::vector<int32_t>& table, int32_t level) {
    if (table.empty()) {
        return 0;
    }
    // Levels start at 1; a stored level below that reads as the first.
    const int64_t from = level < 1 ? 1 : level;
    const int64_t last = static_cast<int64_t>(table.size()) - 1;
    if (from <= last) {
        return table[static_cast<size_t>(from)];
    }
    // Worked out in floating point: far levels reach the top of the range, never wrap.
    const double price =
        std::pow(kStepBeyondTable, static_cast<double>(from - last)) * table.back();
    return Tavo::Corrin::MoneyRange::ClampReal(std::floor(price));
}

void MoneyManager::OnCreate() {
    const int32_t gameLevel = PlayerPrefKeys::CurrentLevel();
    for (int32_t& cost : _buttonCostValues) {
        cost = Tavo::Corrin::MoneyRange::Times(cost, gameLevel);
    }
}

}  // namespace Main::Scripts::UpgradeButton
