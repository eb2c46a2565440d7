#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/graphics/WorldLabel.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/money/GroundID.h"
#include "game/money/StackMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/petrol/PetrolAppearAnimation.h"
#include "game/petrol/PetrolManager.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"
#include "level/LevelRun.h"
#include "support/TempDir.h"

namespace {

using Main::Scripts::ParametricAnalyticsManager;
using Main::Scripts::PlayerPrefKeys;

// The first level's main expansion asks 900 money, then 3 petrol.
constexpr const char* kExpansion = "NorthMeadow";
constexpr int32_t kPrice = 900;
constexpr int32_t kPetrolAsked = 3;

// The saved state of a player at `level` with `wallet` in the wallet and `petrol` held.
void Store(int32_t level, int32_t wallet, int32_t petrol) {
    PlayerPrefKeys::SetReachedLevel(level);
    PlayerPrefKeys::SetCurrentLevel(level);
    engine::Prefs::SetInt("PlayerMoney", wallet);
    engine::Prefs::SetInt("petrol", petrol);
}

void Start(test::LevelRun& run, int32_t level, int32_t wallet, int32_t petrol) {
    Store(level, wallet, petrol);
    run.Load();
    run.Tap();
}

bool WalkToExpansionPoint(test::LevelRun& run) {
    return run.WalkTo(run.unlockPoint(kExpansion).transform().position());
}

int32_t PetrolHeld() {
    return Main::Scripts::PetrolManager::Instance()->totalPetrol;
}

// One stand opens the expansion at any level: every note of the price (the last one
// overshooting it where the price is no whole number of notes), then the petrol at the
// rising rate, each unit saved as it goes in.
TEST(LevelExpansionTest, OneStandPaysTheMoneyAndThenThePetrolAtAnyLevel) {
    struct Case {
        int32_t level;
        int32_t wallet;  // notes of 2 at level 1, doubling every level
        int32_t notesPaid;
    };
    for (const Case& c : {Case{1, 1000, 450}, Case{4, 1008, 57}, Case{10, 2048, 1}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        test::LevelRun run;
        Start(run, c.level, c.wallet, 6);
        const int32_t id = run.ground(kExpansion).id;
        auto& unlockable = run.unlockable(kExpansion);
        ASSERT_EQ(unlockable.requirements[0].requiredAmount, kPrice);
        const int32_t notes = run.stack().currentObjCount;
        ASSERT_TRUE(WalkToExpansionPoint(run));

        int32_t mostPetrolInOneFrame = 0;
        int32_t petrolPaid = 0;
        const bool opened = run.RunUntil(
            [&] {
                const int32_t paid = unlockable.requirements[1].Spent;
                EXPECT_EQ(PlayerPrefKeys::GetRemainPetrolOfGround(id), paid);
                mostPetrolInOneFrame = std::max(mostPetrolInOneFrame, paid - petrolPaid);
                petrolPaid = paid;
                return run.ground(kExpansion).IsOpened();
            },
            20.0);
        EXPECT_TRUE(opened) << "paid to the end without stepping off";
        EXPECT_EQ(notes - run.stack().currentObjCount, c.notesPaid);
        EXPECT_EQ(PlayerPrefKeys::GetRemainMoneyOfGround(id), kPrice);
        EXPECT_EQ(PlayerPrefKeys::GetRemainPetrolOfGround(id), kPetrolAsked);
        EXPECT_EQ(PetrolHeld(), 6 - kPetrolAsked);
        EXPECT_EQ(mostPetrolInOneFrame, 1);
    }
}

// The shipped script walks from the start onto the expansion's point and stands there: at a
// far level, with the price and the petrol carried, that one stand opens it and the take-off
// ends the level.
TEST(LevelExpansionTest, TheExpansionScriptOpensTheExpansionInOneStandAtAFarLevel) {
    std::ifstream file(std::string(CASHCROP_ASSETS_DIR) + "/scripts/pay-expansion.json");
    const nlohmann::json script = nlohmann::json::parse(file);
    for (const int32_t level : {4, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        test::LevelRun run;
        Store(level, 2048, kPetrolAsked);
        run.Load();
        run.Play(script);
        EXPECT_TRUE(run.RunUntil([&] { return run.ground(kExpansion).IsOpened(); }, 25.0));
        EXPECT_EQ(PlayerPrefKeys::GetRemainMoneyOfGround(run.ground(kExpansion).id), kPrice);
        EXPECT_EQ(PetrolHeld(), 0);
        EXPECT_TRUE(run.RunUntil([&] { return PlayerPrefKeys::CurrentLevel() == level + 1; }, 5.0));
    }
}

// Paid its money with no petrol held, the expansion shows the petrol it still asks for, and
// after a restart it takes no further note for the money.
TEST(LevelExpansionTest, PaidMoneyStaysPaidAndThePetrolOwedShowsAcrossARestart) {
    const test::TempDir data;
    {
        test::LevelRun first(data.Path());
        Start(first, 1, 1000, 0);
        ASSERT_TRUE(WalkToExpansionPoint(first));
        auto& unlockable = first.unlockable(kExpansion);
        ASSERT_TRUE(first.RunUntil([&] { return unlockable.requirements[0].met; }, 10.0));
        first.Seconds(1.0);
        EXPECT_EQ(test::LevelRun::wallet(), 100);
        EXPECT_TRUE(unlockable.fieldReqCanvas->activeSelf());
        EXPECT_FALSE(unlockable.moneyReqCanvas->activeSelf());
        EXPECT_EQ(unlockable.remainingTexts[1]->text, "0/3");
    }
    test::LevelRun second(data.Path());
    second.Load();
    second.Tap();
    auto& unlockable = second.unlockable(kExpansion);
    EXPECT_TRUE(unlockable.requirements[0].met);
    EXPECT_TRUE(unlockable.fieldReqCanvas->activeSelf());
    EXPECT_FALSE(unlockable.moneyReqCanvas->activeSelf());
    ASSERT_TRUE(WalkToExpansionPoint(second));
    second.Seconds(2.0);
    EXPECT_EQ(test::LevelRun::wallet(), 100);
    EXPECT_EQ(PlayerPrefKeys::GetRemainMoneyOfGround(second.ground(kExpansion).id), kPrice);
}

// A can picked up after the expansion's money was paid reports the petrol taken in the level,
// not the money paid.
TEST(LevelExpansionTest, ThePetrolReportCountsPetrolNotTheExpansionsMoney) {
    test::LevelRun run;
    Start(run, 1, 940, 0);
    ASSERT_TRUE(run.WalkTo(run.unlockPoint("Field2").transform().position()));
    ASSERT_TRUE(run.RunUntil([&] { return run.ground("Field2").IsOpened(); }, 3.0));
    ASSERT_TRUE(WalkToExpansionPoint(run));
    auto& unlockable = run.unlockable(kExpansion);
    ASSERT_TRUE(run.RunUntil([&] { return unlockable.requirements[0].met; }, 10.0));

    ParametricAnalyticsManager::ClearRecordedEvents();
    const auto& can = *run.ground("Field2")._unlockableFieldController->petrolAppearAnimation;
    ASSERT_TRUE(run.WalkTo(can.transform().position(), 0.2f));
    run.Frames(2);
    ASSERT_EQ(PetrolHeld(), 1);
    std::vector<ParametricAnalyticsManager::RecordedEvent> collected;
    for (const auto& event : ParametricAnalyticsManager::RecordedEvents()) {
        if (event.name == "oil_collected") {
            collected.push_back(event);
        }
    }
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0].parameters,
              (std::vector<ParametricAnalyticsManager::Parameter>{{"petrol_amount", 1}}));
}

}  // namespace
