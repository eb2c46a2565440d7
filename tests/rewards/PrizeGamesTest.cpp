/*
 * Plays both prize games in the loaded HUD with taps and checks what the panels show and pay. The
 * chest test opens three chests, compares the total with their amounts and then resets the pool.
 * The spinner test plays twelve games on one panel and resets it after each, so anything left over
 * from one game shows in the next. Scene time moves only when a test advances it, which lets the
 * claim button and the wheel be looked at in chosen moments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/utils/ExtensionFunctions.h"
#include "game/rewards/prize/ChestPrize.h"
#include "game/rewards/prize/ChestPrizePool.h"
#include "game/rewards/prize/SpinnerPrize.h"
#include "game/rewards/prize/SpinnerPrizePool.h"
#include "game/unlock/ExpandCounter.h"
#include "rewards/PrizeHud.h"
#include "ui/hud/HudScene.h"

namespace {

using Main::Scripts::GamePlay::GiftBox::Game::Prize::ChestPrize;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::ChestPrizePool;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::SpinnerPrize;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::SpinnerPrizePool;
using Tavo::Corrin::ExtensionFunctions;

// An active widget still counts as hidden while its scale is 0.5 or less, as when a button has yet
// to grow in; a null reference counts as hidden too.
bool Shown(const engine::Ref<engine::Transform>& t) {
    return t && t->sceneObject().activeInHierarchy() && t->localScale().x > 0.5f;
}

void TapChest(test::HudScene& scene, const ChestPrize& chest) {
    // The tap goes through the scene at the picture's place instead of calling the chest, so the
    // chest's ability to receive taps is tested as well.
    scene.Tap(test::ScreenCentre(chest.chestGameRenderTexture->transform()));
}

TEST(PrizeGamesTest, TheChestGameEndsAfterThreeTapsAndPaysWhatTheOpenedChestsShow) {
    test::HudScene scene;
    scene.Load();
    engine::Random::InitState(3);
    ChestPrizePool& pool = *test::HudPart<ChestPrizePool>();
    pool.sceneObject().SetActive(true);
    scene.Frames(2);
    ASSERT_EQ(pool.chestPrizes.size(), 6u);
    EXPECT_FALSE(Shown(pool.claimButton));

    // A std::set iterates in ascending order, so the chests are opened as 0, 2, 4.
    const std::set<size_t> opened{0, 4, 2};
    int32_t sum = 0;
    for (size_t index : opened) {
        const ChestPrize& chest = *pool.chestPrizes[index];
        EXPECT_EQ(chest.moneyText->text, ExtensionFunctions::FormatMoney(chest.Money()));
        TapChest(scene, chest);
        sum += chest.Money();
        TapChest(scene, chest);  // an opened chest counts once
    }
    EXPECT_TRUE(pool.ControlEnd());
    EXPECT_EQ(pool.TotalPrizeValue(), sum);
    // Without expansions a chest holds 50 to 200, so three of them pay 3 x 50 = 150 to 3 x 200 =
    // 600.
    EXPECT_GE(sum, 150);
    EXPECT_LE(sum, 600);
    EXPECT_EQ(pool.claimText->text, ExtensionFunctions::FormatMoney(sum));

    // The game is over: the other chests are greyed and take no tap.
    TapChest(scene, *pool.chestPrizes[1]);
    // The tap on chest 1 comes after the third turn and must leave the total as it was.
    EXPECT_EQ(pool.TotalPrizeValue(), sum);
    for (size_t i = 0; i < pool.chestPrizes.size(); ++i) {
        const ChestPrize& chest = *pool.chestPrizes[i];
        EXPECT_FALSE(chest.chestGameRenderTexture->raycastTarget) << i;
        // Chests 1, 3 and 5 get the grey overlay; the opened ones stay clear.
        EXPECT_EQ(chest.grayOverlay->activeSelf(), !opened.contains(i)) << i;
    }
    // The claim comes once the last chest has opened; the amounts are shown by then.
    scene.Seconds(0.5f);
    // Half a second after the taps is still too early for the claim button; 2.5 seconds in all is
    // enough.
    EXPECT_FALSE(Shown(pool.claimButton));
    scene.Seconds(2.0f);
    EXPECT_TRUE(Shown(pool.claimButton));
    for (size_t index : opened) {
        EXPECT_TRUE(pool.chestPrizes[index]->prizeHolder->activeSelf());
    }

    // The checks below run without a frame in between, so the reset must take effect at once and
    // not through an animation.
    pool.ChestPrizePoolReset();
    EXPECT_EQ(pool.TotalPrizeValue(), 0);
    EXPECT_EQ(pool.TurnCount(), ChestPrizePool::kTurns);
    for (const auto& chest : pool.chestPrizes) {
        EXPECT_TRUE(chest->chestGameRenderTexture->raycastTarget);
        EXPECT_TRUE(chest->chestGameRenderTexture->sceneObject().activeSelf());
        EXPECT_FALSE(chest->grayOverlay->activeSelf());
        EXPECT_FALSE(chest->prizeHolder->activeSelf());
    }
}

// Degrees of a transform's turn about the forward axis, in (-180, 180].
float TurnOf(const engine::Transform& t) {
    return t.eulerAngles().z;
}

// One spin of the HUD's wheel with the pointer: the spin button grows in, is tapped once
// (a second tap finds it gone), and the wheel stops.
void PlayOneSpin(test::HudScene& scene, SpinnerPrizePool& pool) {
    // The position is read after the wait, when the button has had time to grow, and kept for both
    // taps. The last wait follows the pool's own rotation time plus 0.2 seconds of margin.
    pool.sceneObject().SetActive(true);
    scene.Seconds(1.2f);
    const glm::vec2 spin = test::ScreenCentre(pool.spinButton->transform());
    scene.Tap(spin);
    scene.Tap(spin);
    scene.Seconds(pool.spinnerRotateDuration + 0.2f);
}

TEST(PrizeGamesTest, TheWheelStopsWithTheWonSlotUnderThePointerAndTheNextGameTurnsAlike) {
    test::HudScene scene;
    scene.Load();
    SpinnerPrizePool& pool = *test::HudPart<SpinnerPrizePool>();
    const engine::Transform& wheel = *pool.mainWheel;
    std::set<int32_t> won;
    float firstSunburstTurn = 0.0f;
    // Seeded once, so the twelve games continue one random sequence and can win different slots.
    engine::Random::InitState(5);
    for (int game = 0; game < 12; ++game) {
        SCOPED_TRACE(testing::Message() << "game " << game);
        PlayOneSpin(scene, pool);
        const int32_t index = pool.RandomIndex();
        won.insert(index);
        EXPECT_EQ(pool.TotalPrize(), pool.prizeList[static_cast<size_t>(index)]->PrizeValue());
        const glm::vec2 centre = test::ScreenCentre(wheel);
        const glm::vec2 slot =
            test::ScreenCentre(pool.prizeList[static_cast<size_t>(index)]->transform());
        // The won slot must stand straight above the wheel's centre: almost the same x, within 2
        // units, and a greater y.
        EXPECT_NEAR(slot.x, centre.x, 2.0f);
        EXPECT_GT(slot.y, centre.y);
        EXPECT_TRUE(Shown(pool.claimButton));
        EXPECT_TRUE(pool.leftConfetti->activeSelf());

        // Every game's sunburst turns as fast as the first one's, once the figures are in.
        scene.Seconds(1.0f);
        const float before = TurnOf(*pool.sunburst);
        scene.Seconds(1.0f);
        // Angles wrap, so the plain difference can be a full turn off: from -170 to 170 it is 340,
        // which remainder brings to -20. This holds while the sunburst turns less than 180 degrees
        // in the second.
        const float turned = std::remainder(TurnOf(*pool.sunburst) - before, 360.0f);
        // The first game only sets the reference, and its turn must be negative; the comparison
        // below starts to matter with the second game.
        if (game == 0) {
            firstSunburstTurn = turned;
            EXPECT_LT(turned, 0.0f);
        }
        // A turning animation that survived the reset would add to the new one and show up here as
        // a different speed.
        EXPECT_NEAR(turned, firstSunburstTurn, 0.5f);

        pool.SpinnerPrizePoolReset();
        pool.sceneObject().SetActive(false);
        // The wheel must be back at zero at once, before another frame runs.
        EXPECT_FLOAT_EQ(TurnOf(wheel), 0.0f);
        EXPECT_FALSE(Shown(pool.claimButton));
        EXPECT_FALSE(pool.leftConfetti->activeSelf());
        EXPECT_EQ(pool.TotalPrize(), 0);
        scene.Frames(1);
    }
    // Five slots can win; four different ones in twelve games show that the wheel does not keep
    // stopping in one place.
    EXPECT_GE(won.size(), 4u);
    EXPECT_FALSE(won.contains(SpinnerPrizePool::kPictureSlot));
}

}  // namespace
