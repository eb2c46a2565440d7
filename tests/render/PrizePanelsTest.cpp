// The gift box games and a ride in a window, over the first level as a player meets them.
// With CASHCROP_PRIZE_PICTURES set to a folder, the pictures are kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/player/Player.h"
#include "game/player/PlayerVehicleController.h"
#include "game/rewards/prize/ChestPrize.h"
#include "game/rewards/prize/ChestPrizePool.h"
#include "game/rewards/prize/SpinnerPrizePool.h"
#include "game/rewards/prize/WorldPrizePool.h"
#include "level/LevelRun.h"
#include "render/RenderFixture.h"
#include "rewards/PrizeHud.h"

namespace {

using Main::Scripts::GamePlay::GiftBox::Game::Prize::ChestPrizePool;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::SpinnerPrizePool;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::WorldPrizePool;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::WorldPrizeType;

constexpr glm::ivec2 kWindow{450, 975};

// Loads and starts the first level in a hidden window before each test. The tests then switch on
// one HUD panel, let game time pass and judge the pictures by the share of certain colours.
class PrizePanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window has to be open before the run that draws in it, and TearDown lets go of them
        // in reverse order. Unlike other level tests, this one takes its samples from the
        // renderer.
        platform = test::OpenLevelWindow(kWindow, engine::SdlPlatformOptions::kSamplesFromRenderer);
        run = std::make_unique<test::LevelRun>();
        test::DrawEveryFrame(run->world(), kWindow);
        run->Load("GameScene1");
        run->Tap();
    }
    void TearDown() override {
        run.reset();
        platform.reset();
    }

    // The last frame; kept as `name` when pictures are asked for.
    engine::PixelImage Picture(const std::string& name) const {
        // Saving is an extra: the picture is returned either way, but a failed save fails the
        // test.
        if (const char* folder = std::getenv("CASHCROP_PRIZE_PICTURES")) {
            EXPECT_TRUE(engine::SaveScreenshot(std::filesystem::path(folder) / name));
        }
        return test::LastPicture(*platform);
    }
    static float Share(const engine::PixelImage& image, bool (*test)(glm::ivec4)) {
        return test::RenderFixture::Fraction(image, test);
    }
    static bool Gold(glm::ivec4 c) { return c.r > 220 && c.g > 170 && c.g < 230 && c.b < 110; }
    // A band on each channel: (160, 95, 40) passes, while a brighter (190, 95, 40) does not.
    static bool Wood(glm::ivec4 c) {
        return c.r > 130 && c.r < 185 && c.g > 75 && c.g < 115 && c.b < 70;
    }
    static bool SlotBlue(glm::ivec4 c) { return c.b > 200 && c.r < 110 && c.g > 130 && c.g < 180; }

    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<test::LevelRun> run;
};

TEST_F(PrizePanelsTest, TheChestGameShowsSixChestsAndTheThreeOpenedAmounts) {
    ChestPrizePool& pool = *test::HudPart<ChestPrizePool>();
    pool.sceneObject().SetActive(true);
    run->Seconds(0.8);
    // Measured before any click, as the yardstick for the wood that is left at the end.
    const float closed = Share(Picture("chest-game-start.png"), Wood);
    EXPECT_GT(closed, 0.02f);
    // Opens every other chest, with no time passing between the clicks.
    for (size_t index : {0u, 2u, 4u}) {
        pool.chestPrizes[index]->OnPointerClick({});
    }
    run->Seconds(2.5);
    const engine::PixelImage ended = Picture("chest-game.png");
    // Three chests gave way to their green amounts; the others are greyed.
    EXPECT_LT(Share(ended, Wood), closed * 0.7f);
    EXPECT_GT(Share(ended, test::RenderFixture::Green), 0.03f);
}

TEST_F(PrizePanelsTest, TheSpinnerShowsItsWheelAndStopsWithTheClaimShown) {
    SpinnerPrizePool& pool = *test::HudPart<SpinnerPrizePool>();
    pool.sceneObject().SetActive(true);
    run->Seconds(1.2);
    // Also the baseline for green, since the claim button must add to what the picture already
    // holds.
    const engine::PixelImage waiting = Picture("spinner-start.png");
    EXPECT_GT(Share(waiting, SlotBlue), 0.02f);
    EXPECT_GT(Share(waiting, test::RenderFixture::Red), 0.02f);
    pool.SpinnerAction();
    // The wait follows the pool's own spin time, so a longer spin does not break the test; the
    // extra 1.5 s are for what comes after it.
    run->Seconds(pool.spinnerRotateDuration + 1.5);
    const engine::PixelImage stopped = Picture("spinner.png");
    EXPECT_GT(Share(stopped, SlotBlue), 0.02f);
    // The claim button is in, green.
    EXPECT_GT(Share(stopped, test::RenderFixture::Green),
              Share(waiting, test::RenderFixture::Green));
}

TEST_F(PrizePanelsTest, AWonBicycleIsRiddenThroughTheLevel) {
    WorldPrizePool& pool = *test::HudPart<WorldPrizePool>();
    // Starts the panel again until its prize is something other than a skin. Switching it off
    // first makes every pass a new activation, and the loop leaves the panel switched on.
    do {
        pool.WorldPrizePoolReset();
        pool.sceneObject().SetActive(false);
        pool.sceneObject().SetActive(true);
    } while (pool.worldPrizeType == WorldPrizeType::Skin);
    run->Seconds(1.0);
    EXPECT_GT(Share(Picture("world-game.png"), test::RenderFixture::Green), 0.005f);

    // Sets the prize by hand, so the ride does not depend on which one came up.
    pool.worldPrizeType = WorldPrizeType::Bicycle;
    pool.GiveReward();
    pool.WorldPrizePoolReset();
    // The panel is put away before the walk, so that it does not cover the picture of the ride.
    pool.sceneObject().SetActive(false);
    const glm::vec3 start = run->playerPosition();
    // Stops the test if the target is not reached, as the checks below are about the ride there.
    ASSERT_TRUE(run->WalkTo(start + glm::vec3(-4.0f, 0.0f, 6.0f)));
    run->Seconds(0.3);
    const engine::PixelImage riding = Picture("ride.png");
    EXPECT_TRUE(run->player().playerVehicleController->bicycle->activeInHierarchy());
    // At least 0.5% of 450 * 975 pixels, about 2200, must be soil brown, which shows that the
    // level is in view.
    EXPECT_GT(Share(riding, test::RenderFixture::Soil), 0.005f);
}

}  // namespace
