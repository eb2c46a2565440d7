/*
 * Checks how money moves between the bank's balance, the player's wallet and the carried stack,
 * and what the labels and the panel show of it. Each test builds a level, usually enters a
 * building to open the panel, then taps a button or raises a video result. A note is worth 2 money
 * units and the stack has room for 60 notes per capacity level; most expected numbers follow from
 * these two. The balance lives in a static count and in the stored bankCredit, and the tests
 * expect both to agree.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "bank/BankLevel.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/bank/Bank.h"
#include "game/bank/BankUI.h"
#include "game/framework/save/GameEconomy.h"
#include "game/framework/utils/ExtensionFunctions.h"
#include "game/money/StackMoney.h"
#include "support/TempDir.h"

namespace {

using engine::Prefs;
using Main::Scripts::Bank;
using Main::Scripts::RwManager;
using Tavo::Corrin::ExtensionFunctions;
using Tavo::Corrin::GameEconomy;
using test::BankLevel;
using Callback = RwManager::RwCallback;

TEST(BankTest, EveryBuildingShowsTheStoredBalanceAndADepositUpdatesThemAll) {
    BankLevel level({.balance = 1500, .banks = 2});
    EXPECT_EQ(Bank::moneyCount, 1500);
    EXPECT_EQ(level.buildings[0].label->text, "$1.5K");
    EXPECT_EQ(level.buildings[1].label->text, "$1.5K");
    // Deposit is called on the class and not on a building, so both labels must follow the one
    // shared count.
    Bank::Deposit(20);
    EXPECT_EQ(Bank::moneyCount, 1520);
    EXPECT_EQ(Prefs::GetInt("bankCredit", -1), 1520);
    EXPECT_EQ(level.buildings[0].label->text, "$1.52K");
    EXPECT_EQ(level.buildings[1].label->text, "$1.52K");
}

TEST(BankTest, EnteringABankOpensThePanelOnceAndTurnsTheCameraToIt) {
    BankLevel level({.balance = 50});
    test::HudScene& scene = level.scene;
    // The character's contact routing hands the bank area to the bank.
    scene.contacts->OnContactStart(*level.buildings[0].area);
    EXPECT_TRUE(level.PanelShown());
    EXPECT_TRUE(scene.bankCamera->activeSelf());
    EXPECT_EQ(scene.player->bank.get(), &level.buildings[0].trigger->transform());
    EXPECT_TRUE(scene.player->isTriggeredWithBank);
    EXPECT_EQ(scene.player->bankID, 7);
    EXPECT_FALSE(scene.contacts->canTrigger);
    // Entering again while the panel is open must change nothing: the event count stays at one.
    level.Enter();
    EXPECT_EQ(BankLevel::Events("entered_bank"), 1);

    level.buildings[0].trigger->OnInteractExit();
    EXPECT_FALSE(level.PanelShown());
    EXPECT_FALSE(scene.player->isTriggeredWithBank);
    EXPECT_EQ(BankLevel::Events("exited_bank"), 1);
}

// In the first row 57 of 60 notes are carried, so 3 more fit and 50 drops to 44. In the second the
// whole balance fits: 7 / 2 gives 3 notes, and the odd unit reaches the wallet without a note of
// its own.
TEST(BankTest, WithdrawingMovesWhatTheStackHasRoomForAndClosesThePanel) {
    const struct {
        int32_t balance;
        int32_t carried;
        int32_t notesAdded;
        int32_t moneyAdded;
        int32_t left;
    } cases[] = {
        {50, 57, 3, 6, 44},  // room for 3 notes is 6 money units
        {7, 0, 3, 7, 0},     // the stack shows the notes the wallet's 7 are worth
        {200, 59, 1, 2, 198},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.balance << " in the bank, " << c.carried << " carried");
        BankLevel level({.balance = c.balance, .carried = c.carried});
        level.Enter();
        // Read before the tap, so the check is on the change and not on what the setup left in the
        // wallet.
        const int32_t wallet = GameEconomy::PlayerMoney();
        level.TapWithdraw();
        EXPECT_EQ(level.scene.stack->currentObjCount, c.carried + c.notesAdded);
        EXPECT_EQ(GameEconomy::PlayerMoney(), wallet + c.moneyAdded);
        EXPECT_EQ(Bank::moneyCount, c.left);
        EXPECT_EQ(Prefs::GetInt("bankCredit", -1), c.left);
        EXPECT_EQ(level.buildings[0].label->text, ExtensionFunctions::FormatMoney(c.left));
        EXPECT_FALSE(level.PanelShown());
        EXPECT_TRUE(level.scene.contacts->canTriggerClickable);
        EXPECT_EQ(BankLevel::Events("clicked_withdraw_money"), 1);
    }
}

TEST(BankTest, WithdrawingOntoAFullStackRefusesAndKeepsThePanelOpen) {
    BankLevel level({.balance = 20, .carried = 60});
    level.Enter();
    const int32_t wallet = GameEconomy::PlayerMoney();
    // With 60 notes at capacity level 1 there is no room, so the panel shows a word in place of an
    // amount.
    EXPECT_EQ(level.panel().gainMoneyText->text, "MAX");
    level.TapWithdraw();
    EXPECT_EQ(level.scene.stack->currentObjCount, 60);
    EXPECT_EQ(GameEconomy::PlayerMoney(), wallet);
    EXPECT_EQ(Bank::moneyCount, 20);
    EXPECT_TRUE(level.PanelShown());
    // The refusal's animation is looked up by its tween id and must still be running right after
    // the tap.
    EXPECT_TRUE(engine::Tweens::IsTweening("wrongAnim"));
    // The full sign is up over the player.
    EXPECT_TRUE(level.scene.player->maxCapacityText->sceneObject().activeInHierarchy());
}

TEST(BankTest, AWithdrawalSurvivesARestartOfTheGame) {
    const test::TempDir data;
    {
        // Kept in its own block, so this level is gone before the next one opens the same data
        // folder.
        BankLevel level({.balance = 50, .carried = 57, .dataDir = &data.Path()});
        level.Enter();
        level.TapWithdraw();
    }
    // A new run of the program starts without the balance in memory.
    Bank::moneyCount = 0;
    // Without a balance in the setup, BankLevel leaves the stored one alone: 50 less the 6
    // withdrawn is 44.
    BankLevel restarted({.balance = std::nullopt, .dataDir = &data.Path()});
    EXPECT_EQ(Bank::moneyCount, 44);
    EXPECT_EQ(restarted.buildings[0].label->text, "$44 ");
}

TEST(BankTest, ThePanelShowsTheGainTheBalanceAndTheCapacityInMoney) {
    // The gain is the smaller of the balance and the room left in money. With 57 notes carried, 3
    // more are worth $6; at level 10, 600 notes make $1.2K, which caps the 5000. Amounts under a
    // thousand end in a space where the K would stand, hence "$120 MAX" but "$1.2KMAX".
    const struct {
        int32_t balance;
        int32_t capacityLevel;
        int32_t carried;
        const char* gain;
        const char* total;
        const char* capacity;
    } cases[] = {
        {50, 1, 57, "$6 ", "$50 ", "YOUR CAPACITY $120 MAX"},
        {7, 1, 0, "$7 ", "$7 ", "YOUR CAPACITY $120 MAX"},
        {5000, 10, 0, "$1.2K", "$5K", "YOUR CAPACITY $1.2KMAX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        BankLevel level(
            {.balance = c.balance, .carried = c.carried, .capacityLevel = c.capacityLevel});
        level.Enter();
        EXPECT_EQ(level.panel().gainMoneyText->text, c.gain);
        EXPECT_EQ(level.panel().totalMoney->text, c.total);
        // Expected to equal the plain balance, with no interest added.
        EXPECT_EQ(level.panel().afterInvestMoneyText->text, c.total);
        EXPECT_EQ(level.panel().capacityText->text, c.capacity);
        EXPECT_TRUE(level.panel().withdrawButton->sceneObject().activeSelf());
        EXPECT_FALSE(level.panel().noMoneyText->activeSelf());
    }
}

TEST(BankTest, AnEmptyBankShowsItsNoteInsteadOfTheButtons) {
    BankLevel level({.balance = 0});
    level.Enter();
    EXPECT_TRUE(level.panel().noMoneyText->activeSelf());
    EXPECT_FALSE(level.panel().withdrawButton->sceneObject().activeSelf());
    EXPECT_FALSE(level.panel().interestButton->sceneObject().activeSelf());
    EXPECT_FALSE(level.panel().totalMoneyGO->activeSelf());
}

TEST(BankTest, OnlyAFinishedVideoOfTheBanksOwnRewardTakesEverything) {
    // The two refused rows each change one thing from the row that pays: the result or the reward
    // name.
    const struct {
        Callback result;
        const char* rewardType;
        bool takes;
    } cases[] = {
        {Callback::Finished, "BankInterest", true},
        {Callback::Failed, "BankInterest", false},
        {Callback::Finished, "HelperHire", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rewardType << (c.takes ? " taken" : " refused"));
        // A full stack does not limit the reward.
        BankLevel level({.balance = 7, .carried = 60});
        engine::SceneObject& spinner = level.scene.world.CreateObject("Spinner");
        spinner.SetActive(false);
        level.scene.inGameUI().spinnerArray.emplace_back(spinner);
        level.Enter();
        const int32_t wallet = GameEconomy::PlayerMoney();
        // Raised by hand, since the manager plays no video here; the open panel is what reacts.
        level.ads->OnRewardedAdResultCallback.Raise(c.result, c.rewardType);
        // The spinner was switched off above and must be on after refused results too, so it does
        // not tell whether the bank paid.
        EXPECT_TRUE(spinner.activeSelf());
        // 7 / 2 gives 3 notes, which go on top of the full 60.
        EXPECT_EQ(level.scene.stack->currentObjCount, c.takes ? 63 : 60);
        EXPECT_EQ(GameEconomy::PlayerMoney(), wallet + (c.takes ? 7 : 0));
        EXPECT_EQ(Bank::moneyCount, c.takes ? 0 : 7);
        EXPECT_EQ(Prefs::GetInt("bankCredit", -1), c.takes ? 0 : 7);
        EXPECT_EQ(level.PanelShown(), !c.takes);
        EXPECT_EQ(BankLevel::Events("clicked_get_interest"), c.takes ? 1 : 0);
        if (c.takes) {
            level.Enter();
            EXPECT_TRUE(level.panel().noMoneyText->activeSelf());
        }
    }
}

// An odd number, so as notes worth 2 it leaves one unit that is counted in the wallet alone.
constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

// However much moves onto the stack, it draws no more than its column and counts the rest.
void ExpectColumnDrawnToItsLimit(const Main::Scripts::StackMoney& stack) {
    EXPECT_EQ(static_cast<int32_t>(stack._createdObjects.size()), stack.DrawnLimit());
}

TEST(BankTest, AHugeCapacityWithdrawsABigBalanceOntoABoundedStack) {
    // 60 notes a level: room for 1.2 billion notes, 2.4 billion money units.
    BankLevel level({.balance = 2'000'000'000, .capacityLevel = 20'000'000});
    const Main::Scripts::StackMoney& stack = *level.scene.stack;
    // The note count still fits an int32_t, but its worth in money does not, so the capacity text
    // stops at kTop.
    EXPECT_EQ(stack.stackSize, 1'200'000'000);
    level.Enter();
    EXPECT_EQ(level.panel().gainMoneyText->text, ExtensionFunctions::FormatMoney(2'000'000'000));
    EXPECT_EQ(level.panel().capacityText->text,
              "YOUR CAPACITY " + ExtensionFunctions::FormatMoney(kTop) + "MAX")
        << "a capacity past the range reads as the most there is";
    level.TapWithdraw();
    // 2 billion units make 1 billion notes, under the room of 1.2 billion, so the bank empties
    // completely.
    EXPECT_EQ(stack.currentObjCount, 1'000'000'000);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 2'000'000'000);
    EXPECT_EQ(Bank::moneyCount, 0);
    ExpectColumnDrawnToItsLimit(stack);
}

TEST(BankTest, TakingEverythingOfTheLargestBalanceCountsWhatTheColumnDoesNotDraw) {
    BankLevel level({.balance = kTop});
    level.Enter();
    // Calls the reward directly, without a video result. The level has room for just 60 notes,
    // which must not limit it.
    level.panel().GiveReward();
    EXPECT_EQ(level.scene.stack->currentObjCount, kTop / 2);
    EXPECT_EQ(GameEconomy::PlayerMoney(), kTop);
    EXPECT_EQ(Bank::moneyCount, 0);
    ExpectColumnDrawnToItsLimit(*level.scene.stack);
}

TEST(BankTest, AVideoResultArrivingWhileThePanelIsClosedIsNotTheBanks) {
    BankLevel level({.balance = 40});
    level.Enter();
    level.scene.inGameUI().CloseBankUI();
    // The same event pays out while the panel is open, so here the closing alone makes the
    // difference.
    level.ads->OnRewardedAdResultCallback.Raise(Callback::Finished, "BankInterest");
    EXPECT_EQ(Bank::moneyCount, 40);
}

TEST(BankTest, TheTakeEverythingButtonAsksForTheBanksVideo) {
    BankLevel level({.balance = 40});
    std::vector<std::string> asked;
    // Even a request that fails comes back through this event with its reward name, which shows
    // what the button asked for.
    engine::Subscription listening = level.ads->OnRewardedAdResultCallback.Subscribe(
        [&asked](Callback, const std::string& rewardType) { asked.push_back(rewardType); });
    level.Enter();
    level.TapTakeEverything();
    // No video is available here: the request fails and nothing moves.
    EXPECT_EQ(asked, std::vector<std::string>{"BankInterest"});
    EXPECT_EQ(Bank::moneyCount, 40);
}

TEST(BankTest, WithoutAnAdManagerTakingEverythingDoesNothing) {
    // No RwManager is made in this scene, so the tap has nobody to ask. It must neither pay out
    // nor close the panel.
    BankLevel level({.balance = 40, .withAds = false});
    level.Enter();
    level.TapTakeEverything();
    EXPECT_EQ(Bank::moneyCount, 40);
    EXPECT_TRUE(level.PanelShown());
}

TEST(BankTest, TakingEverythingFromAnEmptyBankShakesItsButton) {
    BankLevel level({.balance = 0});
    level.Enter();
    // Called on the class, because an empty bank hides the button and leaves nothing to tap.
    Bank::Interest();
    EXPECT_TRUE(engine::Tweens::IsTweening("wrongAnim"));
    EXPECT_EQ(Prefs::GetInt("bankCredit", -1), 0);
}

}  // namespace
