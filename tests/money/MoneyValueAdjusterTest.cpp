/*
 * Runs a table of default values and levels through the note value calculation, with the level
 * kept in an in-memory preference store.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/money/MoneyValueAdjuster.h"

namespace {

using Main::Scripts::MoneyValueAdjuster;
using Main::Scripts::PlayerPrefKeys;

TEST(MoneyValueAdjusterTest, ANoteIsWorthTheLevelOneValueDoubledPerLevel) {
    struct Case {
        int32_t defaultValue;
        int32_t level;
        int32_t worth;
    };
    // A level-one value that is not positive (no remote value yet, or a bad one) counts as
    // the built-in 2.
    const std::vector<Case> cases{{2, 1, 2}, {2, 2, 4}, {2, 3, 8}, {3, 1, 3},
                                  {0, 1, 2}, {0, 3, 8}, {-5, 2, 4}};
    engine::Prefs::OpenInMemory();
    for (const Case& c : cases) {
        MoneyValueAdjuster::defaultMoneyValue = c.defaultValue;
        PlayerPrefKeys::SetCurrentLevel(c.level);
        // For {0, 3, 8} the zero is replaced by 2 and doubled twice; {3, 1, 3} shows that level
        // one doubles nothing.
        EXPECT_EQ(MoneyValueAdjuster::moneyValue(), c.worth)
            << "default " << c.defaultValue << ", level " << c.level;
    }
    // The default is static and outlives the test, so it is put back for whatever runs next in the
    // process.
    MoneyValueAdjuster::defaultMoneyValue = MoneyValueAdjuster::kBuiltInMoneyValue;
    engine::Prefs::Close();
}

}  // namespace
