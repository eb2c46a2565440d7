/*
 * Checks how field prices grow with the level: a price is multiplied once per level after the
 * first, then rounded up to a step that fits both the note value and ten. The plain tests exercise
 * the step and the rounding on their own, while the fixture loads a small scene whose price
 * changer adjusts the requirements in place. Long sweeps over levels then check that steps and
 * prices never fall and stop at the largest int32 instead of overflowing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/save/SaveManager.h"
#include "game/money/FieldMoneyChanger.h"
#include "game/money/GroundID.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/UnlockableFieldController.h"
#include "game/unlock/Unlockable.h"

namespace {

using Main::Scripts::FieldMoneyChanger;
using Main::Scripts::GroundID;
using Main::Scripts::MoneyValueAdjuster;
using Main::Scripts::PlayerPrefKeys;
using Main::Scripts::SaveManager;
using Main::Scripts::UnlockableFieldController;
using Main::Scripts::UnlockSystem::Unlockable;
using RequirementType = Unlockable::RequirementType;

TEST(FieldMoneyChangerMath, TheStepIsTheLeastCommonMultiple) {
    struct Case {
        int32_t a, b, lcm;
    };
    // Neither number need divide the other: 4 and 10 meet at 20, 16 and 10 at 80.
    for (const Case& c : std::vector<Case>{
             {2, 10, 10}, {4, 10, 20}, {8, 10, 40}, {10, 10, 10}, {16, 10, 80}, {3, 7, 21}}) {
        EXPECT_EQ(FieldMoneyChanger::OKEK(c.a, c.b), c.lcm) << c.a << " and " << c.b;
    }
}

TEST(FieldMoneyChangerMath, AmountsRoundUpToTheNextMultiple) {
    struct Case {
        int32_t amount, divider, rounded;
    };
    // 441 is just over 11 steps of 40, so it goes up to 12, or 480. An exact multiple stays as it
    // is, and 0 stays 0.
    for (const Case& c : std::vector<Case>{
             {441, 40, 480}, {480, 40, 480}, {1, 40, 40}, {0, 40, 0}, {210, 20, 220}}) {
        EXPECT_EQ(FieldMoneyChanger::Calculate(c.amount, c.divider), c.rounded)
            << c.amount << " by " << c.divider;
    }
}

// A level with two fields and an expansion area, and the price changer created last.
class FieldMoneyChangerTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Prefs::OpenInMemory(); }
    // The note value and the multiplier are static, so a test that changes them would affect later
    // tests if they were not put back.
    void TearDown() override {
        MoneyValueAdjuster::defaultMoneyValue = MoneyValueAdjuster::kBuiltInMoneyValue;
        FieldMoneyChanger::multiplier = 2.1f;
        engine::Prefs::Close();
    }

    // The level is saved before the scene loads because prices are raised during the load. Call it
    // once per test: unlockables is appended to and not cleared.
    void Load(int32_t level) {
        PlayerPrefKeys::SetCurrentLevel(level);
        world.scenes().Register("GameScene1", [this](engine::Scene&) {
            auto& save = world.CreateObject("SaveManager").AddComponent<SaveManager>();
            save.grounds.emplace_back(Ground("Field1", 100, true));
            save.grounds.emplace_back(Ground("Expansion", 100, false));
            save.grounds.emplace_back(Ground("Field2", 1000, true));
            // Created after the grounds, so that their prices are there to be changed.
            changer = &world.CreateObject("FieldMoneyChanger").AddComponent<FieldMoneyChanger>();
        });
        world.scenes().LoadSceneNow("GameScene1");
    }

    GroundID& Ground(const std::string& name, int32_t price, bool isField) {
        auto& object = world.CreateObject(name);
        auto& ground = object.AddComponent<GroundID>();
        auto& unlockable = object.AddComponent<Unlockable>();
        unlockable.requirements.push_back({RequirementType::Money, price});
        // A second requirement, there to show that raising the price leaves it alone.
        unlockable.requirements.push_back({RequirementType::Petrol, 3});
        // Only a field gets a controller. That is the one difference from an expansion area, whose
        // price must stay as set.
        if (isField) {
            object.AddComponent<UnlockableFieldController>().unlockable = unlockable;
        }
        // Kept in order of creation, which is the order of the expected lists: Field1, Expansion,
        // Field2.
        unlockables.push_back(&unlockable);
        return ground;
    }

    [[nodiscard]] std::vector<int32_t> FirstPrices() const {
        std::vector<int32_t> prices;
        for (const Unlockable* u : unlockables) {
            prices.push_back(u->requirements.front().requiredAmount);
        }
        return prices;
    }

    engine::World world;
    std::vector<Unlockable*> unlockables;
    FieldMoneyChanger* changer = nullptr;
};

// The multiplier is raised to the power of level minus one, so at level 1 the factor is 1.
TEST_F(FieldMoneyChangerTest, AtLevelOneThePricesStayAsSet) {
    Load(1);
    EXPECT_EQ(FirstPrices(), (std::vector<int32_t>{100, 100, 1000}));
}

TEST_F(FieldMoneyChangerTest, LaterLevelsRaiseFieldPricesToWholeNotesAndTens) {
    Load(3);
    // 2.1^2 x 100 = 441 -> step 40 -> 480; 2.1^2 x 1000 = 4410 -> 4440. Areas keep theirs.
    EXPECT_EQ(FirstPrices(), (std::vector<int32_t>{480, 100, 4440}));
    EXPECT_EQ(unlockables[0]->requirements[1].requiredAmount, 3) << "only the first requirement";
}

TEST_F(FieldMoneyChangerTest, LevelTwoUsesAStepOfTwenty) {
    Load(2);
    // 2.1 x 100 = 210 goes up to 220, while 2100 is already a multiple of 20 and stays.
    EXPECT_EQ(FirstPrices(), (std::vector<int32_t>{220, 100, 2100}));
}

TEST_F(FieldMoneyChangerTest, AMissingNoteValueUsesTheBuiltInValue) {
    // Zero counts as missing, so the prices must match those of the level 3 test above.
    MoneyValueAdjuster::defaultMoneyValue = 0;
    Load(3);
    EXPECT_EQ(FirstPrices(), (std::vector<int32_t>{480, 100, 4440}));
}

TEST_F(FieldMoneyChangerTest, FloatNoiseInTheMultiplierAddsNothing) {
    FieldMoneyChanger::multiplier = 1.1f;  // 1.10000002 as stored
    Load(2);
    // The second field shows the point: 1100.00002 taken literally would go up to 1120. The first
    // gives 120 either way, since 110 is not a multiple of 20.
    EXPECT_EQ(FirstPrices(), (std::vector<int32_t>{120, 100, 1100}));
}

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
constexpr int32_t kFarthestLevel = 10'000;

// The level is stored directly: the level setter logs every change.
void StoreLevel(int32_t level) {
    engine::Prefs::SetInt("CurrentLevel", level);
}

TEST(FieldMoneyChangerMath, TheStepNeverFallsAndStaysInRangeUpToTheFarthestLevel) {
    engine::Prefs::OpenInMemory();
    int32_t previous = 0;
    for (int32_t level = 1; level <= kFarthestLevel; ++level) {
        StoreLevel(level);
        // The same step that prices are rounded to, without needing a scene.
        const int32_t step = FieldMoneyChanger::OKEK(MoneyValueAdjuster::moneyValue(), 10);
        ASSERT_GE(step, previous) << "level " << level;
        // A value that wrapped round on overflow could turn up as zero or negative.
        ASSERT_GT(step, 0) << "level " << level;
        previous = step;
    }
    EXPECT_EQ(previous, kTop) << "far levels are held at the top";
    // Closed by hand, as this test has no fixture to do it.
    engine::Prefs::Close();
}

TEST(FieldMoneyChangerMath, RoundingUpNearTheTopStaysAtTheTop) {
    struct Case {
        int32_t amount, divider, rounded;
    };
    // 102 steps of 20,971,520 fit in the range but 103 do not, so the result is held at the top
    // even though that is no multiple of the step.
    for (const Case& c : std::vector<Case>{{kTop, 20'971'520, kTop},
                                           {kTop - 1, kTop, kTop},
                                           {kTop, kTop, kTop},
                                           {2'000'000'001, 1'000'000'000, kTop}}) {
        EXPECT_EQ(FieldMoneyChanger::Calculate(c.amount, c.divider), c.rounded)
            << c.amount << " by " << c.divider;
    }
}

TEST_F(FieldMoneyChangerTest, PricesNeverFallAsLevelsRiseUpToTheFarthestLevel) {
    Load(1);
    // Level 1 leaves prices as set, so these serve as the base for the levels that follow.
    const std::vector<int32_t> scenePrices = FirstPrices();
    std::vector<int32_t> previous = scenePrices;
    for (int32_t level = 2; level <= kFarthestLevel; ++level) {
        for (size_t i = 0; i < unlockables.size(); ++i) {
            // The change multiplies whatever price it finds, so the base is put back first;
            // otherwise the raises would pile up from level to level.
            unlockables[i]->requirements.front().requiredAmount = scenePrices[i];
        }
        StoreLevel(level);
        // Called directly, which spares a scene load for each of the thousands of levels.
        changer->ChangeMoneyValues();
        const std::vector<int32_t> prices = FirstPrices();
        for (size_t i = 0; i < prices.size(); ++i) {
            ASSERT_GE(prices[i], previous[i]) << "ground " << i << " at level " << level;
            ASSERT_GT(prices[i], 0) << "ground " << i << " at level " << level;
        }
        previous = prices;
    }
    // Both fields end at the top, while the expansion area still asks for 100.
    EXPECT_EQ(previous, (std::vector<int32_t>{kTop, 100, kTop}));
}

TEST_F(FieldMoneyChangerTest, AFieldOfFourHundredEightyAtLevelTwentyTwoCostsTheMost) {
    Load(1);
    // Set after the load, so the price is raised just once, by the call below.
    unlockables[0]->requirements.front().requiredAmount = 480;
    // The first level at which this price leaves the range: 2.1^20 x 480 is about 1.3 billion and
    // fits, 2.1^21 x 480 about 2.8 billion.
    StoreLevel(22);
    changer->ChangeMoneyValues();
    // 2.1^21 x 480 is past the range: held at the top rather than wrapped round.
    EXPECT_EQ(unlockables[0]->requirements.front().requiredAmount, kTop);
}

}  // namespace
