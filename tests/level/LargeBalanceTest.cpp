// The first level started from the largest amounts the saved state can hold: the carried
// stack draws a column of notes and counts the rest, the wallet and the money counter stay
// exact, and what a payment takes and a restart rebuilds agree with what was carried.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include <fmt/format.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/bank/Bank.h"
#include "game/bank/BankUI.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/StackMoney.h"
#include "game/ui/InGameUI.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"
#include "level/LevelRun.h"
#include "support/TempDir.h"

namespace {

using Main::Scripts::PlayerPrefKeys;

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

[[nodiscard]] std::string CounterText() {
    return Tavo::Corrin::UI::UIManager::Instance()->CurrencyUI->moneyText->text;
}

[[nodiscard]] int32_t DrawnNotes(const test::LevelRun& run) {
    return static_cast<int32_t>(run.stack()._createdObjects.size());
}

// The scene's objects with the stack drawn to its limit, ten blocks of 2 x 10 notes: a larger
// stack must cost no more.
[[nodiscard]] size_t ObjectsWithAFullyDrawnColumn() {
    constexpr int32_t kDrawnLimit = 200;
    test::LevelRun full;
    engine::Prefs::SetInt("PlayerMoney",
                          kDrawnLimit * Main::Scripts::MoneyValueAdjuster::moneyValue());
    full.Load();
    EXPECT_EQ(full.stack().DrawnLimit(), kDrawnLimit);
    EXPECT_EQ(DrawnNotes(full), kDrawnLimit);
    return full.world().objectCount();
}

// Every note of the run's stack is worth the level's note value and the wallet holds them.
void ExpectStackShowsTheWallet(const test::LevelRun& run) {
    EXPECT_EQ(run.stack().currentObjCount, test::LevelRun::wallet() / run.stack().moneyValue);
    EXPECT_EQ(DrawnNotes(run), run.stack().DrawnLimit());
    EXPECT_EQ(CounterText(), fmt::format("${}", test::LevelRun::wallet()));
}

// A second run on the same saved state rebuilds the stack the first one ended with.
void ExpectARestartRebuilds(const test::TempDir& data, int32_t carried) {
    test::LevelRun again(data.Path());
    again.Load();
    EXPECT_EQ(again.stack().currentObjCount, carried);
    ExpectStackShowsTheWallet(again);
}

TEST(LevelLargeBalanceTest, TheLargestStoredBalanceStartsWithOneColumnOfNotes) {
    const size_t bound = ObjectsWithAFullyDrawnColumn();
    test::LevelRun run;
    engine::Prefs::SetInt("PlayerMoney", kTop);
    run.Load();
    EXPECT_EQ(test::LevelRun::wallet(), kTop);
    EXPECT_EQ(run.stack().currentObjCount, kTop / 2);
    ExpectStackShowsTheWallet(run);
    EXPECT_EQ(run.world().objectCount(), bound);
}

TEST(LevelLargeBalanceTest, AHugeStoredCapacityLevelStartsAndWithdrawsTheWholeBank) {
    test::LevelRun run;
    engine::Prefs::SetInt("CapacityLevel", 20'000'000);
    engine::Prefs::SetInt("bankCredit", 2'000'000'000);
    run.Load();
    run.Tap();
    ASSERT_EQ(run.stack().stackSize, 1'200'000'000);
    Main::Scripts::Bank::Withdraw();
    EXPECT_EQ(Main::Scripts::Bank::moneyCount, 0);
    EXPECT_EQ(test::LevelRun::wallet(), 2'000'000'000);
    EXPECT_EQ(run.stack().currentObjCount, 1'000'000'000);
    ExpectStackShowsTheWallet(run);
}

TEST(LevelLargeBalanceTest, TakingEverythingOfTheLargestBankBalanceSurvivesARestart) {
    const test::TempDir data;
    int32_t carried = 0;
    {
        test::LevelRun run(data.Path());
        engine::Prefs::SetInt("bankCredit", kTop);
        run.Load();
        run.Tap();
        Tavo::Corrin::UI::UIManager::Instance()->InGameUI->bankUI->GiveReward();
        EXPECT_EQ(Main::Scripts::Bank::moneyCount, 0);
        EXPECT_EQ(test::LevelRun::wallet(), kTop);
        ExpectStackShowsTheWallet(run);
        carried = run.stack().currentObjCount;
        run.Frames(1);  // the frame's writes are committed
    }
    ExpectARestartRebuilds(data, carried);
}

TEST(LevelLargeBalanceTest, PayingFromTheLargestBalanceTakesExactlyThePriceAndARestartAgrees) {
    const test::TempDir data;
    int32_t carried = 0;
    {
        test::LevelRun run(data.Path());
        engine::Prefs::SetInt("PlayerMoney", kTop);
        run.Load();
        run.Tap();
        const int32_t price = run.unlockable("Field2").requirements[0].requiredAmount;
        const int32_t notesBefore = run.stack().currentObjCount;
        ASSERT_TRUE(run.WalkTo(run.unlockPoint("Field2").transform().position()));
        ASSERT_TRUE(run.RunUntil([&run] { return run.ground("Field2").IsOpened(); }, 5.0));
        run.Seconds(1.0);  // the last notes land
        EXPECT_EQ(test::LevelRun::wallet(), kTop - price);
        EXPECT_EQ(run.stack().currentObjCount, notesBefore - price / run.stack().moneyValue)
            << "one note per note value paid";
        ExpectStackShowsTheWallet(run);
        carried = run.stack().currentObjCount;
    }
    ExpectARestartRebuilds(data, carried);
}

// A long stand on the first level pays faster than 40 notes a step, most of them notes the
// stack only counts, of which a step shows 40 flying: every note still leaves the stack, is
// paid into the place and is saved, and a restart finds what was paid.
TEST(LevelLargeBalanceTest, AStandPastFortyNotesAStepPaysAndSavesEveryNoteItTakes) {
    const test::TempDir data;
    int32_t paid = 0;
    int32_t carried = 0;
    {
        test::LevelRun run(data.Path());
        engine::Prefs::SetInt("PlayerMoney", 200'000);
        run.Load();
        run.Tap();
        Velmora::UnlockSystem::Requirements& price = run.unlockable("Field5").requirements[0];
        price.requiredAmount = 1'000'000;  // more than the stand pays
        const int32_t walletBefore = test::LevelRun::wallet();
        const int32_t notesBefore = run.stack().currentObjCount;
        ASSERT_TRUE(run.WalkTo(run.unlockPoint("Field5").transform().position()));
        run.Seconds(9.0);  // past 6.3 s stood a step takes more than 40 notes
        ASSERT_TRUE(run.WalkTo(run.unlockPoint("Field5").transform().position() +
                               glm::vec3(2.5f, 0.0f, 0.0f)));
        run.Seconds(1.0);  // the last notes land
        paid = walletBefore - test::LevelRun::wallet();
        EXPECT_GT(paid / run.stack().moneyValue, 60 * 40) << "the stand went past 40 a step";
        EXPECT_EQ(price.Spent, paid);
        EXPECT_EQ(run.stack().currentObjCount, notesBefore - paid / run.stack().moneyValue);
        ExpectStackShowsTheWallet(run);
        carried = run.stack().currentObjCount;
        EXPECT_EQ(PlayerPrefKeys::GetRemainMoneyOfGround(run.ground("Field5").id), paid);
    }
    ExpectARestartRebuilds(data, carried);
}

}  // namespace
