/*
 * Checks what the three games of the reward screen offer and pay in the built level. The world
 * panel draws its prize when it is activated, and granting it acts on the player or on the field
 * the player last triggered, so several tests set the prize type and that field directly. The
 * chest and spinner games are played with the pointer and claimed through the ad manager's event,
 * after which a second run from the same directory must show the same wallet and stack.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/utils/ExtensionFunctions.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/StackMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/player/Player.h"
#include "game/player/PlayerModelController.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerVehicleController.h"
#include "game/rewards/GiftBoxUIController.h"
#include "game/rewards/prize/ChestPrize.h"
#include "game/rewards/prize/ChestPrizePool.h"
#include "game/rewards/prize/SpinnerPrize.h"
#include "game/rewards/prize/SpinnerPrizePool.h"
#include "game/rewards/prize/WorldPrizePool.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/buttons/BetterButton.h"
#include "level/LevelRun.h"
#include "rewards/AdsLevel.h"
#include "rewards/PrizeHud.h"
#include "support/TempDir.h"

namespace {

using Main::Scripts::PlayerModelController;
using Main::Scripts::PlayerMovement;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::ChestPrizePool;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::SpinnerPrizePool;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::WorldPrizePool;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::WorldPrizeType;
using Tavo::Corrin::ExtensionFunctions;

// The built level, started.
void Start(test::LevelRun& run) {
    run.Load();
    run.Tap();
}

// What the world panel offers over `shows` openings.
std::map<WorldPrizeType, int> Offers(test::LevelRun& run, WorldPrizePool& pool, int shows) {
    std::map<WorldPrizeType, int> offers;
    for (int i = 0; i < shows; ++i) {
        // Activating the panel draws a new prize, so the type is read after this line and before
        // the reset.
        pool.sceneObject().SetActive(true);
        // Counting creates the entry, so the map holds only types that were drawn and a lookup by
        // type tells whether it was offered at all.
        ++offers[pool.worldPrizeType];
        pool.WorldPrizePoolReset();
        // The panel has to be inactive again, or the next activation would change nothing and draw
        // nothing.
        pool.sceneObject().SetActive(false);
        run.Frames(1);
    }
    return offers;
}

TEST(LevelPrizeTest, TheWorldGameOffersTheSuperHelperOnlyWhereTheBoxAllowsIt) {
    test::LevelRun run;
    Start(run);
    WorldPrizePool& pool = *test::HudPart<WorldPrizePool>();
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(testing::Message() << "allowed " << allowed);
        // Set while the panel is closed, since the draw at the next opening depends on it.
        pool.includeSuperHelper = allowed;
        // The draw is random, so 300 openings give each type many chances; one missing from the
        // map then counts as not offered.
        const auto offers = Offers(run, pool, 300);
        EXPECT_EQ(offers.contains(WorldPrizeType::SuperHelper), allowed);
        for (WorldPrizeType type :
             {WorldPrizeType::HarvestBoost, WorldPrizeType::Hoverboard, WorldPrizeType::Bicycle,
              WorldPrizeType::Roller, WorldPrizeType::Skin}) {
            EXPECT_TRUE(offers.contains(type)) << static_cast<int>(type);
        }
    }
}

TEST(LevelPrizeTest, TheWorldGameOffersTheNextSkinWhileOneIsLeftAndOnlyPowerUpsAfter) {
    test::LevelRun run;
    Start(run);
    WorldPrizePool& pool = *test::HudPart<WorldPrizePool>();
    PlayerModelController& models = *run.player().playerModelController;
    const auto skins = static_cast<int32_t>(models.skins.size());
    // One skin to wear and one to offer are the least this test can work with.
    ASSERT_GE(skins, 2);

    PlayerModelController::SetActiveSkinIndex(0);
    constexpr int kShows = 500;
    const auto offers = Offers(run, pool, kShows);
    // Four draws in ten offer the skin.
    EXPECT_NEAR(offers.at(WorldPrizeType::Skin), 0.4 * kShows, 0.06 * kShows);

    // The offer shows the skin after the one worn.
    do {
        // Closes and reopens the panel until a skin comes up, at four in ten about two or three
        // rounds. Resetting first clears the previous offer.
        pool.WorldPrizePoolReset();
        pool.sceneObject().SetActive(false);
        pool.sceneObject().SetActive(true);
    } while (pool.worldPrizeType != WorldPrizeType::Skin);
    // Skin 0 is worn, so the offer is skin 1, and only its picture may be on.
    EXPECT_EQ(pool.SkinPrizeIndex(), 1);
    EXPECT_TRUE(pool.skinImageArray[1]->activeSelf());
    EXPECT_FALSE(pool.skinImageArray[0]->activeSelf());
    EXPECT_TRUE(pool.mainImage->sceneObject().activeSelf());
    pool.WorldPrizePoolReset();
    pool.sceneObject().SetActive(false);

    PlayerModelController::SetActiveSkinIndex(skins - 1);
    // With the last skin worn there is no next one. At the usual share 200 openings would bring
    // about 80 skins, so none at all is not chance.
    EXPECT_FALSE(Offers(run, pool, 200).contains(WorldPrizeType::Skin));
}

TEST(LevelPrizeTest, AHarvestBoostSpeedsUpTheFieldOfTheBoxThatOpenedTheScreen) {
    test::LevelRun run;
    Start(run);
    WorldPrizePool& pool = *test::HudPart<WorldPrizePool>();
    Main::Scripts::Player& player = run.player();
    // Both rates are read before any reward, because the boost changes the field's value in place.
    const float field1 = run.spawner("Field1").moneyInHowManySecond;
    const float field2 = run.spawner("Field2").moneyInHowManySecond;

    // An earlier screen opened from Field2 paid something else.
    player.triggeredUnlockableFieldController = run.ground("Field2")._unlockableFieldController;
    pool.worldPrizeType = WorldPrizeType::Roller;
    // The first reward leaves Field2 behind as the last field used. Had the panel kept it, the
    // boost below would go to the wrong field.
    pool.GiveReward();
    // This one was opened from Field1.
    player.triggeredUnlockableFieldController = run.ground("Field1")._unlockableFieldController;
    pool.worldPrizeType = WorldPrizeType::HarvestBoost;
    pool.GiveReward();

    // The value is a time, so a smaller one is faster: 1 s would become 0.4 s, two and a half
    // times the speed. Field2 must keep its own.
    EXPECT_FLOAT_EQ(run.spawner("Field1").moneyInHowManySecond, field1 * 0.4f);
    EXPECT_FLOAT_EQ(run.spawner("Field2").moneyInHowManySecond, field2);
}

TEST(LevelPrizeTest, EachWorldPrizeIsGrantedOnceAndReported) {
    // The key only labels a failure. The harvest boost is left out of the list because the test
    // above covers it.
    struct Case {
        WorldPrizeType type;
        const char* key;
    };
    for (const Case c :
         {Case{WorldPrizeType::SuperHelper, "superHelper"},
          Case{WorldPrizeType::Hoverboard, "hoverboard"}, Case{WorldPrizeType::Bicycle, "bicycle"},
          Case{WorldPrizeType::Roller, "rollerSkate"}, Case{WorldPrizeType::Skin, "cosmetic"}}) {
        SCOPED_TRACE(c.key);
        // A new level for each case, so that a ride or a helper from one prize does not show up in
        // the next.
        test::LevelRun run;
        Start(run);
        // Cleared after the start, so that the single event expected below can only come from the
        // reward.
        Main::Scripts::ParametricAnalyticsManager::ClearRecordedEvents();
        WorldPrizePool& pool = *test::HudPart<WorldPrizePool>();
        Main::Scripts::Player& player = run.player();
        Main::Scripts::UnlockableFieldController& field =
            *run.ground("Field1")._unlockableFieldController;
        // The super helper is requested through the field that was triggered, so the player must
        // know one before the reward is given.
        player.triggeredUnlockableFieldController = field;
        int superHelpers = 0;
        const engine::Subscription counting =
            field.OnSuperHelperRequested.Subscribe([&superHelpers] { ++superHelpers; });
        // Speed, skin and stack height are taken before the reward; the checks below compare
        // against these and not against fixed numbers.
        const float speed = PlayerMovement::PlayerSpeed;
        const int32_t skin = PlayerModelController::ActiveSkinIndex();
        const Main::Scripts::PlayerVehicleController& rides = *player.playerVehicleController;
        const float stackHeight = rides.stackPoint->localPosition().y;

        pool.worldPrizeType = c.type;
        pool.GiveReward();

        const bool ride = c.type == WorldPrizeType::Hoverboard ||
                          c.type == WorldPrizeType::Bicycle || c.type == WorldPrizeType::Roller;
        // The three rides share one factor: a speed of 5 would become 7. The other prizes leave
        // the speed alone.
        EXPECT_FLOAT_EQ(PlayerMovement::PlayerSpeed, ride ? speed * 1.4f : speed);
        EXPECT_EQ(rides.hoverboard->activeSelf(), c.type == WorldPrizeType::Hoverboard);
        EXPECT_EQ(rides.bicycle->activeSelf(), c.type == WorldPrizeType::Bicycle);
        EXPECT_EQ(rides.rollers.front()->activeSelf(), c.type == WorldPrizeType::Roller);
        // On the bicycle the stack rides up with the seat.
        EXPECT_FLOAT_EQ(rides.stackPoint->localPosition().y,
                        stackHeight + (c.type == WorldPrizeType::Bicycle ? 0.7f : 0.0f));
        EXPECT_EQ(superHelpers, c.type == WorldPrizeType::SuperHelper ? 1 : 0);
        EXPECT_EQ(PlayerModelController::ActiveSkinIndex(),
                  c.type == WorldPrizeType::Skin ? skin + 1 : skin);
        const auto& events = Main::Scripts::ParametricAnalyticsManager::RecordedEvents();
        // Stops here unless there is exactly one event, because the next line reads the first
        // entry.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "claimed_powerUp");
        // The speed is static and outlives the level. Without this, the next case would start from
        // the raised speed and a second ride would multiply it again.
        PlayerMovement::PlayerSpeed = speed;
    }
}

// The two money games of the reward screen, played with the pointer; each returns its prize
// and the amount its panel shows.
struct Won {
    // The amount as a number, to compare with the wallet, and as text, to compare with what the
    // player reads.
    int32_t prize = 0;
    std::string shown;
};

Won PlayChests(test::LevelRun& run) {
    ChestPrizePool& pool = *test::HudPart<ChestPrizePool>();
    // Three chests end the game, and they need not be neighbours or the first ones.
    for (size_t index : {1u, 3u, 5u}) {
        run.TapOn(pool.chestPrizes[index]->chestGameRenderTexture->transform());
    }
    // The total and its text are read only after the opened chests have had two seconds to finish.
    run.Seconds(2.0);
    return {pool.TotalPrizeValue(), pool.claimText->text};
}

Won PlaySpinner(test::LevelRun& run) {
    SpinnerPrizePool& pool = *test::HudPart<SpinnerPrizePool>();
    run.Seconds(1.2);
    run.TapOn(pool.spinButton->transform());
    // Half a second more than the wheel turns, so that index and prize are read when it is at
    // rest.
    run.Seconds(pool.spinnerRotateDuration + 0.5);
    // The amount the wheel stopped on, as its slot shows it.
    const auto& won = *pool.prizeList[static_cast<size_t>(pool.RandomIndex())];
    return {pool.TotalPrize(), won.spinnerPrizeText->text};
}

TEST(LevelPrizeTest, AClaimedMoneyPrizeShowsStoresAndRebuildsTheSameAmount) {
    using Main::Scripts::GamePlay::GiftBox::GiftBoxUI::GiftBoxUIController;
    // The same number picks the game to open and, further down, its claim button.
    for (const int32_t game : {GiftBoxUIController::Chest, GiftBoxUIController::Spinner}) {
        const bool chest = game == GiftBoxUIController::Chest;
        SCOPED_TRACE(chest ? "chest" : "spinner");
        // Each game gets its own directory, so that the spinner round does not start with the
        // money the chest round saved.
        const test::TempDir dir;
        int32_t wallet = 0;
        int32_t notes = 0;
        {
            test::AdsLevel level(dir.Path());
            test::LevelRun& run = level.run;
            // The screen reads the stored index when it opens, so this has to come first.
            engine::Prefs::SetInt("GameIndex", game);
            GiftBoxUIController& screen = *test::HudPart<GiftBoxUIController>();
            screen.OpenGameUI();
            // One frame for the newly opened panel before the pointer is used on it.
            run.Frames(1);
            const int32_t before = test::LevelRun::wallet();
            const Won won = chest ? PlayChests(run) : PlaySpinner(run);
            ASSERT_GT(won.prize, 0);
            EXPECT_EQ(won.shown, ExtensionFunctions::FormatMoney(won.prize));
            // Claimed with a video that ran to its end: paid once.
            run.TapOn(screen.claimButtons[static_cast<size_t>(game)]->transform());
            level.Finish(chest ? "ChestGame" : "SpinnerGame");
            // The second result finds the screen already closed and must add nothing; a double
            // payment would show in the wallet check below.
            level.Finish(chest ? "ChestGame" : "SpinnerGame");
            run.Frames(2);
            wallet = test::LevelRun::wallet();
            notes = run.stack().currentObjCount;
            EXPECT_EQ(wallet, before + won.prize);
            // The stack must hold the notes that match the whole wallet, not just those of the
            // prize.
            EXPECT_EQ(notes, run.stack().NotesFor(wallet));
        }
        // The first level has ended with its block, so this run knows only what was saved. It
        // needs no ad manager, as it only loads.
        test::LevelRun again(dir.Path());
        again.Load();
        again.Tap();
        EXPECT_EQ(test::LevelRun::wallet(), wallet);
        // The stack is built again at load, and its size must match the one counted right after
        // the claim.
        EXPECT_EQ(again.stack().currentObjCount, notes);
    }
}

}  // namespace
