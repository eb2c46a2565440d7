/*
 * Plays the gift box of an opened field from its trigger to its prize and checks that the choice
 * of game carries over a restart. Start loads the level with an ad service in place,
 * OpenFieldWithBox brings out a box, and Screen reaches the panel the box opens. One test walks
 * into the box and taps through the chest game to the claim; the other calls the trigger directly
 * in two runs that share a data folder. Both depend on that order: service, load, first tap,
 * field, box.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/prefs/Prefs.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/money/UnlockableFieldController.h"
#include "game/player/Player.h"
#include "game/player/PlayerTriggerController.h"
#include "game/rewards/GiftBox.h"
#include "game/rewards/GiftBoxTimer.h"
#include "game/rewards/GiftBoxTrigger.h"
#include "game/rewards/GiftBoxUIController.h"
#include "game/rewards/prize/ChestPrize.h"
#include "game/rewards/prize/ChestPrizePool.h"
#include "game/services/RwManager.h"
#include "game/ui/InGameUI.h"
#include "game/ui/buttons/BetterButton.h"
#include "level/LevelRun.h"
#include "support/TempDir.h"

namespace {

using Main::Scripts::RwManager;
using Main::Scripts::GamePlay::GiftBox::GiftBox;
using Main::Scripts::GamePlay::GiftBox::GiftBoxTimer;
using Main::Scripts::GamePlay::GiftBox::GiftBoxUI::GiftBoxUIController;

// The first level with an ad gateway that outlives the scene, as the boot scene's does.
class GiftBoxLevelTest : public ::testing::Test {
protected:
    // The service object is created and marked as kept before Load, because the scene change that
    // Load brings would otherwise drop it. The closing tap starts the level.
    static void Start(test::LevelRun& run) {
        engine::SceneObject& services = run.world().CreateObject("RwManager");
        services.AddComponent<RwManager>();
        run.world().KeepAcrossScenes(services);
        run.Load();
        run.Tap();
    }

    // The field opens as when paid; its box hops out and starts counting.
    static GiftBox& OpenFieldWithBox(test::LevelRun& run, const std::string& field) {
        GiftBox* box = run.OpenFieldWithBox(field);
        EXPECT_NE(box, nullptr);
        return *box;
    }

    // Looked up through the UIManager singleton on each call, so it gives the panel of the run now
    // loaded and needs Load to have happened.
    static GiftBoxUIController& Screen() {
        return *Tavo::Corrin::UI::UIManager::Instance()->InGameUI->giftBoxUIController;
    }
};

TEST_F(GiftBoxLevelTest, ABoxOfAnOpenedFieldIsWalkedIntoPlayedAndClaimedByFinger) {
    test::LevelRun run;
    Start(run);
    GiftBox& box = OpenFieldWithBox(run, "Field3");
    EXPECT_EQ(box.sceneObject().GetComponent<GiftBoxTimer>()->timerText->text, "10");
    (void)run.WalkTo(box.transform().position(), 0.3f, 8.0);
    ASSERT_TRUE(Screen().IsOpen());
    ASSERT_EQ(Screen().CurrentGameIndex(), GiftBoxUIController::Chest);
    // The player remembers which field the box belongs to.
    EXPECT_EQ(run.player().triggeredUnlockableFieldController.get(),
              run.ground("Field3")._unlockableFieldController.get());

    auto& chests = *Screen().chestPrizePool;
    for (int i = 0; i < 3; ++i) {
        run.TapOn(chests.chestPrizes[i]->chestGameRenderTexture->transform());
    }
    auto& claim = *Screen().claimButtons[GiftBoxUIController::Chest];
    ASSERT_TRUE(run.RunUntil([&] { return claim.sceneObject().activeSelf(); }, 3.0));
    run.Seconds(1.0);  // grown in
    // Wallet and prize are read before the claim, so the later check isolates what the claim adds.
    const int32_t before = test::LevelRun::wallet();
    const int32_t prize = chests.TotalPrizeValue();
    EXPECT_GT(prize, 0);
    run.TapOn(claim.transform());  // no video to show: the offer stays
    EXPECT_TRUE(Screen().IsOpen());
    // Raising the callback stands in for a video watched to its end; this result, not the tap,
    // pays the prize and closes the panel.
    RwManager::Instance()->OnRewardedAdResultCallback.Raise(RwManager::RwCallback::Finished,
                                                            "ChestGame");
    EXPECT_FALSE(Screen().IsOpen());
    EXPECT_EQ(test::LevelRun::wallet(), before + prize);
    run.Seconds(1.0);
    EXPECT_FALSE(box.sceneObject().activeSelf());
    // Closing the panel does not bring contacts back by itself; the next touch does.
    EXPECT_FALSE(run.player().playerTriggerController->canTrigger);
    run.Tap();
    EXPECT_TRUE(run.player().playerTriggerController->canTrigger);
}

TEST_F(GiftBoxLevelTest, TheGameRotationGoesOnAfterARestart) {
    const test::TempDir data;
    {
        test::LevelRun run(data.Path());
        Start(run);
        GiftBox& box = OpenFieldWithBox(run, "Field3");
        box.giftBoxTrigger->OnInteractEnter();
        EXPECT_EQ(Screen().CurrentGameIndex(), GiftBoxUIController::Chest);
        Screen().OnClickCancelButton();
        run.Frames(2);
    }
    test::LevelRun run(data.Path());
    Start(run);
    GiftBox& box = OpenFieldWithBox(run, "Field4");
    box.giftBoxTrigger->OnInteractEnter();
    EXPECT_EQ(Screen().CurrentGameIndex(), GiftBoxUIController::Spinner);
    EXPECT_TRUE(Screen().gameHoldersList[GiftBoxUIController::Spinner]->activeInHierarchy());
    // The saved index is already one game ahead of the one on screen: Spinner is showing while
    // World is stored for the next box.
    EXPECT_EQ(engine::Prefs::GetInt("GameIndex"), GiftBoxUIController::World);
}

}  // namespace
