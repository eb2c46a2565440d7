#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/diagnostics/HeapAllocations.h"
#include "engine/input/InputSystem.h"
#include "game/autoplay/AutoplayInput.h"
#include "game/autoplay/LevelView.h"
#include "game/bank/Bank.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/levels/UIManager.h"
#include "game/money/StackMoney.h"
#include "game/scenes/RunProgress.h"
#include "game/services/publisher/AdNetworkSettings.h"
#include "game/services/publisher/AdOverlay.h"
#include "game/services/publisher/PublisherServices.h"
#include "game/services/publisher/VorellUI.h"
#include "game/ui/InGameUI.h"
#include "game/unlock/Unlockable.h"
#include "level/LevelRun.h"

namespace {

using Main::Scripts::PlayerPrefKeys;
using Main::Scripts::RunProgress;

// The built first level, played by the autoplayer from a fresh saved state.
class AutoplayLevelTest : public ::testing::Test {
protected:
    void Start() {
        progress = &run.world().System<RunProgress>();
        run.world().System<engine::InputSystem>().SetSource(
            std::make_unique<Main::Scripts::Autoplay::AutoplayInput>(run.world()));
        run.Load();
    }

    [[nodiscard]] nlohmann::json Report() const {
        nlohmann::json report;
        progress->Describe(report);
        return report;
    }

    test::LevelRun run;
    RunProgress* progress = nullptr;
};

// The autoplayer looks at the level every frame into the same view: a look reads what a fresh
// one reads, and once the lists have their room it takes nothing from the heap.
TEST_F(AutoplayLevelTest, ALookIntoTheLastViewReadsTheLevelAnewWithoutAllocating) {
    using Main::Scripts::Autoplay::LevelView;
    using Main::Scripts::Autoplay::LookAtLevel;
    Start();
    LevelView reused;
    for (int second = 0; second < 60; ++second) {  // fields fill, are harvested and open
        run.Seconds(1.0);
        LookAtLevel(run.world(), reused);
        LevelView fresh;
        LookAtLevel(run.world(), fresh);
        ASSERT_EQ(reused.fieldNotes, fresh.fieldNotes) << second << " s";
        ASSERT_EQ(reused.cans, fresh.cans) << second << " s";
        ASSERT_EQ(reused.closedPlaces.size(), fresh.closedPlaces.size()) << second << " s";
        for (size_t i = 0; i < fresh.closedPlaces.size(); ++i) {
            EXPECT_EQ(reused.closedPlaces[i].name, fresh.closedPlaces[i].name);
            EXPECT_EQ(reused.closedPlaces[i].moneyLeft, fresh.closedPlaces[i].moneyLeft);
        }
        EXPECT_EQ(reused.notesCarried, fresh.notesCarried);
    }
    const int64_t before = engine::HeapAllocations();
    for (int look = 0; look < 10; ++look) {
        LookAtLevel(run.world(), reused);
    }
    EXPECT_EQ(engine::HeapAllocations() - before, 0);
}

TEST_F(AutoplayLevelTest, OpensEveryFieldCheapestFirstThenTheExpansionAndCompletesTheLevel) {
    Start();
    ASSERT_TRUE(run.RunUntil([&] { return progress->levelsCompleted() > 0; }, 900.0))
        << Report().dump(2);

    const nlohmann::json report = Report();
    std::vector<std::string> opened;
    double previous = 0.0;
    for (const auto& opening : report["openings"]) {
        opened.push_back(opening["name"]);
        EXPECT_GE(opening["seconds"].get<double>(), previous);
        previous = opening["seconds"];
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"Field2", "Field3", "Field4", "Field5", "Field6",
                                                "Field7", "NorthMeadow"}));
    EXPECT_GE(report["levelCompleteSeconds"].get<double>(), previous);
    // The prices of the six fields and the expansion, every dollar of it paid in notes.
    EXPECT_EQ(report["moneyPaid"], 20 + 60 + 120 + 200 + 320 + 480 + 900);
    EXPECT_GE(report["notesCollected"].get<int>(), 2100 / 2);
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 2) << "the stored level moved on";
}

// Before any helper is hired, a stored balance stands in for their deliveries.
TEST_F(AutoplayLevelTest, TakesTheBankMoneyWithTheWithdrawButton) {
    PlayerPrefKeys::SetBankCredit(50);
    Start();
    ASSERT_TRUE(run.RunUntil([] { return Main::Scripts::Bank::moneyCount == 0; }, 60.0))
        << "the bank still holds " << Main::Scripts::Bank::moneyCount;
    EXPECT_EQ(PlayerPrefKeys::GetBankCredit(), 0);
    EXPECT_EQ(test::LevelRun::wallet(), 50) << "all of it on the stack, nothing paid yet";
    EXPECT_EQ(run.stack().currentObjCount, 25);
}

// With the ad network running, the autoplayer asks for a video to take the whole balance,
// more than the stack holds; when the video does not finish, or none is available, it
// withdraws what fits instead.
TEST(AutoplayAdsTest, TakesTheWholeBankBalanceForAVideoAndWithdrawsWithoutOne) {
    struct Case {
        const char* policy;
        bool whole;
    };
    for (const Case& c : {Case{"finish", true}, Case{"skip", false}, Case{"none", false}}) {
        SCOPED_TRACE(c.policy);
        PexlyGames::Advertisements::AdNetworkSettings::policy = c.policy;
        test::LevelRun run;
        PlayerPrefKeys::SetBankCredit(500);
        Publisher::StartAdNetwork(run.world());
        run.world().System<engine::InputSystem>().SetSource(
            std::make_unique<Main::Scripts::Autoplay::AutoplayInput>(run.world()));
        run.Load();
        ASSERT_TRUE(run.RunUntil([] { return Main::Scripts::Bank::moneyCount < 500; }, 60.0));
        run.Seconds(1.0);
        const int32_t room = run.stack().stackSize * 2;
        EXPECT_EQ(test::LevelRun::wallet(), c.whole ? 500 : room);
        EXPECT_EQ(Main::Scripts::Bank::moneyCount, c.whole ? 0 : 500 - room);
        PexlyGames::Advertisements::AdNetworkSettings::policy.clear();
        VorellSDK::VorellUI::isSDKReady = false;
    }
}

// In the window the ads are drawn over the level, and a press on an ad stays the ad's until it
// is lifted: the bot waits for the joystick to be in reach again before it presses (before, it
// pressed on an ad closing and held that finger for the rest of the level).
TEST(AutoplayWindowAdsTest, ThePlayGoesOnAfterEveryVideoWhenTheAdsAreDrawnOverTheLevel) {
    test::LevelRun run;
    Publisher::StartAdNetwork(run.world());
    PexlyGames::Advertisements::AdOverlay::Build(run.world());
    run.world().System<engine::InputSystem>().SetSource(
        std::make_unique<Main::Scripts::Autoplay::AutoplayInput>(run.world()));
    run.Load();
    EXPECT_TRUE(run.RunUntil([&] { return run.unlockable("Field4").isUnlocked; }, 300.0));
}

TEST_F(AutoplayLevelTest, GoesOnToTheNextLevelWithTheSuccessPanelsContinueButton) {
    Start();
    ASSERT_TRUE(run.RunUntil([&] { return progress->levelsCompleted() > 0; }, 900.0));
    const auto* ui = Tavo::Corrin::UI::UIManager::Instance();
    ASSERT_TRUE(ui && ui->InGameUI);
    EXPECT_TRUE(run.RunUntil([&] { return ui->InGameUI->isTyringLoadScene; }, 5.0))
        << "the continue button was not tapped";
}

}  // namespace
