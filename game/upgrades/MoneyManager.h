#pragma once

#include <cstdint>
#include <vector>

#include "game/framework/singleton/Singleton.h"

namespace Main::Scripts::UpgradeButton {

// The upgrade prices. One table of costs per skill level, shared by both skills and scaled by
// the number of the game level being played; beyond its end every level costs 25 percent
// more than the one before.
class MoneyManager : public Tavo::Corrin::Singleton<MoneyManager> {
public:
    // Scene values.
    int32_t _baseMoney = 100;
    int32_t _scale = 1;
    // Entry i: the price of going from skill level i to i + 1 (entry 0 is never used).
    std::vector<int32_t> _buttonCostValues;

    [[nodiscard]] int32_t BaseMoney() const { return _baseMoney; }
    [[nodiscard]] int32_t Scale() const { return _scale; }
    // (base x scale) / 100 in whole numbers: 1 with the defaults.
    [[nodiscard]] float UniformScale() const;
    [[nodiscard]] const std::vector<int32_t>& ButtonCostValues() const { return _buttonCostValues; }
    // The price of the next upgrade from skill level `level`, held in the money range.
    [[nodiscard]] int32_t PriceFrom(int32_t level) const;
    // The same for any table (already scaled).
    [[nodiscard]] static int32_t PriceFrom(const std::vector<int32_t>& table, int32_t level);

protected:
    // Scales the table by the game level: the scene builds it afresh on every load.
    void OnCreate() override;
};

}  // namespace Main::Scripts::UpgradeButton
