// Upgrade prices: the cost table scaled by the game level, 25 percent more per level beyond
// its end, and never a wrapped or negative price however far the levels go.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/scenes/level/LevelData.h"
#include "game/upgrades/MoneyManager.h"

namespace {

using Main::Scripts::UpgradeButton::MoneyManager;

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
const std::vector<int32_t> kTable{0, 100, 250, 600};

struct PriceCase {
    int32_t gameLevel;
    int32_t skillLevel;
    int32_t price;
};

class UpgradePricesTest : public ::testing::TestWithParam<PriceCase> {
protected:
    UpgradePricesTest() { engine::Prefs::OpenInMemory(); }
    ~UpgradePricesTest() override { engine::Prefs::Close(); }

    // A price table as a level scene makes it, in the given game level.
    MoneyManager& Prices(int32_t gameLevel, std::vector<int32_t> table) {
        Main::Scripts::PlayerPrefKeys::SetCurrentLevel(gameLevel);
        // Filled in before it is created, as a scene builds it.
        engine::SceneObject& object = world.CreateObject("UpgradePrices");
        object.SetActive(false);
        auto& prices = object.AddComponent<MoneyManager>();
        prices._buttonCostValues = std::move(table);
        object.SetActive(true);
        return prices;
    }

    engine::World world;
};

TEST_P(UpgradePricesTest, ThePriceFollowsTheTableTheGameLevelAndTheRuleBeyond) {
    const PriceCase& c = GetParam();
    EXPECT_EQ(Prices(c.gameLevel, kTable).PriceFrom(c.skillLevel), c.price);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpgradePricesTest,
    ::testing::Values(PriceCase{1, 1, 100}, PriceCase{1, 3, 600},
                      // 1.25 x 600, then 1.25 x 750 with the fraction dropped.
                      PriceCase{1, 4, 750}, PriceCase{1, 5, 937}, PriceCase{3, 1, 300},
                      PriceCase{3, 4, 2250},
                      // A stored level below the first reads as the first.
                      PriceCase{1, 0, 100}, PriceCase{1, -5, 100},
                      // Far levels reach the top of the money range and stay there.
                      PriceCase{1, 200, kTop}, PriceCase{1, kTop, kTop},
                      PriceCase{50'000'000, 3, kTop}),
    [](const ::testing::TestParamInfo<PriceCase>& test) {
        const auto number = [](int32_t n) {
            return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n);
        };
        return "GameLevel" + number(test.param.gameLevel) + "FromSkillLevel" +
               number(test.param.skillLevel);
    });

TEST_F(UpgradePricesTest, TheUniformScaleIsTheBaseTimesTheScaleInHundredths) {
    MoneyManager& prices = Prices(1, kTable);
    EXPECT_EQ(prices.UniformScale(), 1.0f);
    prices._baseMoney = 250;
    prices._scale = 3;
    EXPECT_EQ(prices.UniformScale(), 7.0f);  // 750 / 100, whole
    prices._baseMoney = kTop;
    prices._scale = kTop;
    EXPECT_GT(prices.UniformScale(), 0.0f);
}

TEST_F(UpgradePricesTest, AnEmptyTableAsksNothingRatherThanReadingPastIt) {
    EXPECT_EQ(Prices(1, {}).PriceFrom(1), 0);
}

// The shipped level's table: every price positive, rising level by level, through the table's
// end and on to level 30 and far beyond, in the first game level and in a late one.
TEST_F(UpgradePricesTest, TheFirstLevelsPricesRiseWithoutOverflowFarPastTheTable) {
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    const Main::Scripts::LevelData level = Main::Scripts::LoadLevelData("GameScene1");
    const std::vector<int32_t>& table = level.upgrades.costTable;
    ASSERT_GE(table.size(), 2u);
    for (const int32_t gameLevel : {1, 30, 1000}) {
        MoneyManager& prices = Prices(gameLevel, table);
        int32_t last = 0;
        for (int32_t skill = 1; skill <= 60; ++skill) {
            const int32_t price = prices.PriceFrom(skill);
            EXPECT_GT(price, 0) << "game level " << gameLevel << ", skill level " << skill;
            EXPECT_GE(price, last) << "game level " << gameLevel << ", skill level " << skill;
            last = price;
        }
    }
    // In the first game level the steps past the table's end still cost more each time.
    const MoneyManager& first = Prices(1, table);
    const auto end = static_cast<int32_t>(table.size());
    EXPECT_GT(first.PriceFrom(end), first.PriceFrom(end - 1));
    EXPECT_GT(first.PriceFrom(30), first.PriceFrom(29));
}

}  // namespace
