/*
 * Drives the reward screen that a touched gift box opens, from its opening to a claim or a
 * decline. The prize is paid when the ad manager reports a finished video under the name of the
 * game being shown, and the subscriptions made during set-up record claims and declines. The game
 * to show is read from the stored "GameIndex" at opening, so a test picks one by storing it
 * beforehand. Opening takes movement and contacts away from the character, and they come back at
 * different moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerTriggerController.h"
#include "game/rewards/GiftBoxUIController.h"
#include "game/rewards/prize/ChestPrize.h"
#include "game/rewards/prize/ChestPrizePool.h"
#include "game/ui/buttons/BetterButton.h"
#include "rewards/GiftBoxScene.h"

namespace {

using Main::Scripts::ParametricAnalyticsManager;
using Main::Scripts::RwManager;
using Main::Scripts::GamePlay::GiftBox::GiftBoxUI::GiftBoxUIController;
using Callback = RwManager::RwCallback;

class GiftBoxUIControllerTest : public test::GiftBoxScene {
protected:
    void SetUp() override {
        GiftBoxScene::SetUp();
        LoadBoxAt({5.0f, 0.0f, 0.0f});
        // The event passes the index of the game, so the list records both how often and for which
        // game a prize was claimed. The subscriptions are members so that they last for the whole
        // test.
        claims_ =
            Screen().OnPrizeClaimed.Subscribe([this](int32_t game) { claimed.push_back(game); });
        cancels_ = Screen().OnCancelAction.Subscribe([this] { ++declined; });
    }

    [[nodiscard]] GiftBoxUIController& Screen() const { return *hud.inGameUI->giftBoxUIController; }
    // The box lands and the character runs into it.
    void TouchBox() {
        OpenField();
        // The box takes no contact during its hop, so the touch has to wait for the landing.
        ASSERT_TRUE(UntilLanded());
        Trigger().OnInteractEnter();
    }
    // Each game has its own decline button at its own index. Raising the click directly works even
    // while that button is hidden.
    void Decline() const { Screen().cancelButtons[Screen().CurrentGameIndex()]->onClick.Raise(); }
    static void VideoResult(Callback result, const std::string& reward) {
        RwManager::Instance()->OnRewardedAdResultCallback.Raise(result, reward);
    }
    [[nodiscard]] bool CanMove() const { return player->playerMovement->canMove; }
    [[nodiscard]] bool Contacts() const { return player->playerTriggerController->canTrigger; }
    [[nodiscard]] static std::vector<std::string> Events() {
        std::vector<std::string> names;
        for (const auto& event : ParametricAnalyticsManager::RecordedEvents()) {
            // These two names are dropped so that the expected lists below hold only what follows
            // the touch.
            if (event.name != "found_giftBox" && event.name != "started_state") {
                names.push_back(event.name);
            }
        }
        return names;
    }

    std::vector<int32_t> claimed;
    int declined = 0;

private:
    engine::Subscription claims_;
    engine::Subscription cancels_;
};

TEST_F(GiftBoxUIControllerTest, TheGamesComeInTurnAndTheTurnIsStored) {
    // The rotation starts with the chest game only when nothing is stored, so the key must be
    // absent here.
    ASSERT_FALSE(engine::Prefs::HasKey("GameIndex"));
    const struct {
        int32_t shown;
        int32_t storedAfter;
    } rotation[] = {{GiftBoxUIController::Chest, 1},
                    {GiftBoxUIController::Spinner, 2},
                    {GiftBoxUIController::World, 0},
                    {GiftBoxUIController::Chest, 1}};
    for (const auto& step : rotation) {
        Screen().OpenGameUI();
        EXPECT_EQ(Screen().CurrentGameIndex(), step.shown);
        EXPECT_TRUE(Screen().gameHoldersList[step.shown]->activeSelf());
        // The next turn is stored on opening, before the screen is closed, so leaving a game
        // unfinished still moves the rotation on.
        EXPECT_EQ(engine::Prefs::GetInt("GameIndex"), step.storedAfter);
        Screen().OnClickCancelButton();
        EXPECT_FALSE(Screen().IsOpen());
    }
    // A value the rotation never stores starts it over.
    engine::Prefs::SetInt("GameIndex", 7);
    Screen().OpenGameUI();
    EXPECT_EQ(Screen().CurrentGameIndex(), GiftBoxUIController::Chest);
    EXPECT_EQ(engine::Prefs::GetInt("GameIndex"), 1);
}

TEST_F(GiftBoxUIControllerTest, OnlyAFinishedVideoOfTheScreensOwnRewardPaysAndOnlyOnce) {
    // Must be stored before the touch, since the touch opens the screen and that is when the index
    // is read.
    engine::Prefs::SetInt("GameIndex", GiftBoxUIController::World);
    TouchBox();
    ASSERT_TRUE(Screen().IsOpen());
    VideoResult(Callback::Finished, "SpinnerGame");  // another game's name
    VideoResult(Callback::Finished, "AdField0");     // another feature's video
    VideoResult(Callback::Failed, "WorldGame");
    EXPECT_TRUE(Screen().IsOpen());
    EXPECT_TRUE(claimed.empty());

    VideoResult(Callback::Finished, "WorldGame");
    EXPECT_EQ(claimed, std::vector<int32_t>{GiftBoxUIController::World});
    EXPECT_FALSE(Screen().IsOpen());
    VideoResult(Callback::Finished, "WorldGame");
    EXPECT_EQ(claimed.size(), 1u) << "a closed screen pays nothing more";
    // The order matters: closing after a claim also records the two noThanks events, behind the
    // claimed ones. The powerUp events come with the world game; the declined chest game further
    // down records none.
    EXPECT_EQ(Events(), (std::vector<std::string>{"opened_giftBox", "found_powerUp",
                                                  "claimed_powerUp", "claimed_giftBox",
                                                  "noThanks_giftBox", "noThanks_powerUp"}));
}

TEST_F(GiftBoxUIControllerTest, TheChestPrizeIsPaidIntoTheWalletAfterThreeChests) {
    TouchBox();
    auto& chests = *Screen().chestPrizePool;
    ASSERT_GE(chests.chestPrizes.size(), 3u);
    const engine::PointerEventData tap{};
    for (int i = 0; i < 3; ++i) {
        chests.chestPrizes[i]->OnPointerClick(tap);
    }
    // Two seconds for the three chests to open; only then is the claim button shown.
    Frames(120);
    ASSERT_TRUE(Screen().claimButtons[GiftBoxUIController::Chest]->sceneObject().activeSelf());
    // Prize and wallet are read before the claim, so the payment is checked against what the panel
    // held at that time.
    const int32_t prize = chests.TotalPrizeValue();
    EXPECT_GT(prize, 0);
    const int32_t before = Wallet();

    Screen().claimButtons[GiftBoxUIController::Chest]->Btn()->onClick.Raise();  // no video: fails
    // A failed video leaves the screen open and the prize unpaid, so the finished result that
    // follows can still pay it.
    EXPECT_TRUE(Screen().IsOpen());
    EXPECT_EQ(Wallet(), before);
    VideoResult(Callback::Finished, "ChestGame");
    EXPECT_EQ(Wallet(), before + prize);
    EXPECT_EQ(claimed, std::vector<int32_t>{GiftBoxUIController::Chest});
    EXPECT_FALSE(Screen().claimButtons[GiftBoxUIController::Chest]->sceneObject().activeSelf());
}

TEST_F(GiftBoxUIControllerTest, DecliningGivesMovementBackAndContactsAtTheNextTouch) {
    TouchBox();
    EXPECT_FALSE(CanMove());
    EXPECT_FALSE(Contacts());
    Frames(180);  // the chest game shows no decline button until it ends
    Decline();
    EXPECT_EQ(declined, 1);
    EXPECT_FALSE(Screen().IsOpen());
    // Movement returns as soon as the screen closes, but contacts wait for a new touch, because
    // the character is still standing where the box was.
    EXPECT_TRUE(CanMove());
    EXPECT_FALSE(Contacts()) << "standing in the box's area triggers nothing";
    Frames(60);
    EXPECT_FALSE(BoxShown()) << "the touched box shrinks away";
    // Neither the passing second nor the vanished box gives contacts back; only the tap below
    // does.
    EXPECT_FALSE(Contacts());

    Tap({562.0f, 1600.0f});
    EXPECT_TRUE(Contacts());
    EXPECT_TRUE(claimed.empty());
    EXPECT_EQ(Events(), (std::vector<std::string>{"opened_giftBox", "noThanks_giftBox"}));
}

TEST_F(GiftBoxUIControllerTest, ClosingTheScreenLeavesAnUntouchedBoxCounting) {
    OpenField();
    ASSERT_TRUE(UntilLanded());
    // The close reaches a box that was never touched. It must tell that the screen was not its own
    // and go on counting.
    Screen().OpenGameUI();  // opened without this box
    Screen().OnClickCancelButton();
    Frames(60);
    EXPECT_TRUE(BoxShown());
    EXPECT_TRUE(Timer().IsTimerStarted());
}

}  // namespace
