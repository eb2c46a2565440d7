#pragma once

#include <cstdint>

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {

// The money bands of the chest and spinner games. Every bound is a whole multiple of
// MoneyBase, both inclusive; band N is used while N expansions are open on the map.
struct MoneyPrizeValue {
    static constexpr int32_t ChestExpand0PrizeMinValue = 1;
    static constexpr int32_t ChestExpand0PrizeMaxValue = 4;
    static constexpr int32_t ChestExpand1PrizeMinValue = 10;
    static constexpr int32_t ChestExpand1PrizeMaxValue = 16;
    static constexpr int32_t ChestExpand2PrizeMinValue = 16;
    static constexpr int32_t ChestExpand2PrizeMaxValue = 30;
    static constexpr int32_t SpinnerExpand0PrizeMinValue = 4;
    static constexpr int32_t SpinnerExpand0PrizeMaxValue = 12;
    static constexpr int32_t SpinnerExpand1PrizeMinValue = 30;
    static constexpr int32_t SpinnerExpand1PrizeMaxValue = 45;
    static constexpr int32_t SpinnerExpand2PrizeMinValue = 45;
    static constexpr int32_t SpinnerExpand2PrizeMaxValue = 90;
    static constexpr int32_t MoneyBase = 50;

    struct Band {
        int32_t min = 0;
        int32_t max = 0;
    };

    // The band of the current expansion count; {0, 0} for a count outside 0 to 2.
    [[nodiscard]] static Band ChestBand();
    [[nodiscard]] static Band SpinnerBand();
    // A uniform multiple from band.min to band.max, both inclusive.
    [[nodiscard]] static int32_t Draw(Band band);
};

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
