/*
 * Picks the range of money multiples for the chest and spinner games and draws from it. The
 * expansion count selects a row of the game's table, and the drawn number becomes money only when
 * a caller multiplies it by MoneyBase.
 */
#include "game/rewards/prize/MoneyPrizeValue.h"

#include <array>

#include "engine/core/Random.h"
#include "game/unlock/ExpandCounter.h"

namespace Main::Scripts::GamePlay::GiftBox::Game::Prize {
namespace {

using Band = MoneyPrizeValue::Band;
using V = MoneyPrizeValue;

// The row number is the expansion count, so the order of the rows matters.
constexpr std::array<Band, 3> kChestBands{{
    {V::ChestExpand0PrizeMinValue, V::ChestExpand0PrizeMaxValue},
    {V::ChestExpand1PrizeMinValue, V::ChestExpand1PrizeMaxValue},
    {V::ChestExpand2PrizeMinValue, V::ChestExpand2PrizeMaxValue},
}};
constexpr std::array<Band, 3> kSpinnerBands{{
    {V::SpinnerExpand0PrizeMinValue, V::SpinnerExpand0PrizeMaxValue},
    {V::SpinnerExpand1PrizeMinValue, V::SpinnerExpand1PrizeMaxValue},
    {V::SpinnerExpand2PrizeMinValue, V::SpinnerExpand2PrizeMaxValue},
}};

// The widest band times three chests stays far inside an int32.
static_assert(3 * V::SpinnerExpand2PrizeMaxValue * V::MoneyBase < 1'000'000);

Band BandOf(const std::array<Band, 3>& bands) {
    const int32_t count = ExpandCounter::ExpandCount;
    if (count < 0 || count >= static_cast<int32_t>(bands.size())) {
        return {};
    }
    return bands[static_cast<size_t>(count)];
}

}  // namespace

MoneyPrizeValue::Band MoneyPrizeValue::ChestBand() {
    return BandOf(kChestBands);
}

MoneyPrizeValue::Band MoneyPrizeValue::SpinnerBand() {
    return BandOf(kSpinnerBands);
}

int32_t MoneyPrizeValue::Draw(Band band) {
    // The upper bound of Range is exclusive, hence the + 1: band {1, 4} draws from 1 to 4, and {0,
    // 0} gives 0.
    return engine::Random::Range(band.min, band.max + 1);
}

}  // namespace Main::Scripts::GamePlay::GiftBox::Game::Prize
