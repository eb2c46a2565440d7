// The first level in a window, as a player starts it: the map with its field grid, the
// field that is open from the start growing notes, the character, and the money counter of
// the in-game screen, which shows the new balance once notes are collected.
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "game/services/RwManager.h"
#include "game/upgrades/HoverRewardUpgradeWorldController.h"
#include "game/upgrades/MagnetUpgradeWorldController.h"
#include "level/LevelRun.h"
#include "render/RenderFixture.h"

namespace {

// Four fifths of the phone-shaped window the game opens.
constexpr glm::ivec2 kWindow{360, 780};
// In front of the field that is open from the start, and on its back row, where notes grow
// first.
constexpr glm::vec3 kBeforeField1{-6.0f, 0.0f, -10.0f};
constexpr glm::vec3 kInField1{-6.0f, 0.0f, -4.6f};

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = test::OpenLevelWindow(kWindow);
        run = std::make_unique<test::LevelRun>();
        test::DrawEveryFrame(run->world(), kWindow);
        run->Load("GameScene1");
    }
    void TearDown() override {
        run.reset();
        platform.reset();
    }

    engine::PixelImage Picture() const { return test::LastPicture(*platform); }
    // The share of pixels passing `test` in the part of the picture from `min` to `max`
    // (fractions of its width and height, from the top left).
    static float Share(const engine::PixelImage& image, bool (*test)(glm::ivec4),
                       glm::vec2 min = {0, 0}, glm::vec2 max = {1, 1}) {
        const glm::vec2 size{image.width, image.height};
        return test::RenderFixture::Fraction(image, test, glm::ivec2(min * size),
                                             glm::ivec2(max * size));
    }
    static bool Shirt(glm::ivec4 c) { return c.r < 75 && c.b > 200 && c.g < 170; }
    // The share of the money counter's panel, at the top left of the screen, where its
    // white text is in one picture and not in the other. The world seen through the
    // panel is darkened, never that bright.
    static float CounterChange(const engine::PixelImage& a, const engine::PixelImage& b) {
        const glm::ivec2 min{glm::vec2(a.width, a.height) * glm::vec2(0.04f, 0.045f)};
        const glm::ivec2 max{glm::vec2(a.width, a.height) * glm::vec2(0.33f, 0.08f)};
        int changed = 0;
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) {
                changed += test::RenderFixture::Bright(glm::ivec4(a.At(x, y))) !=
                                   test::RenderFixture::Bright(glm::ivec4(b.At(x, y)))
                               ? 1
                               : 0;
            }
        }
        return static_cast<float>(changed) / static_cast<float>((max.x - min.x) * (max.y - min.y));
    }

    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<test::LevelRun> run;
};

TEST_F(GameSceneTest, TheOpenFieldGrowsNotesInViewAndTheCounterShowsWhatIsCollected) {
    run->Tap();  // tap to start
    ASSERT_TRUE(run->WalkTo(kBeforeField1));
    const engine::PixelImage early = Picture();
    EXPECT_GT(Share(early, test::RenderFixture::Soil), 0.01f);  // the open field's bed
    EXPECT_GT(Share(early, Shirt), 0.0005f);                    // the character

    run->Seconds(12.0);
    const engine::PixelImage grown = Picture();
    EXPECT_GT(Share(grown, test::RenderFixture::NoteGreen),
              Share(early, test::RenderFixture::NoteGreen) + 0.001f);
    EXPECT_EQ(CounterChange(early, grown), 0.0f);  // still "$0"

    ASSERT_TRUE(run->WalkTo(kInField1));
    run->Seconds(1.0);
    ASSERT_GT(test::LevelRun::wallet(), 0);
    EXPECT_GT(CounterChange(grown, Picture()), 0.01f);  // "$0" became the new balance
}

// The hoverboard and magnet countdowns as round badges under the map button, from a
// finished video of each station until their minute is up.
TEST_F(GameSceneTest, ThePowerUpBadgesShowOnTheLeftWhileTheirMinuteRuns) {
    namespace WorldUI = Main::Scripts::UI::UpgradeUI::Scripts::WorldUI;
    using Main::Scripts::RwManager;
    const auto hoverCyan = [](glm::ivec4 c) { return c.r < 110 && c.g > 160 && c.b > 180; };
    const glm::vec2 badges[] = {{0.0f, 0.1f}, {0.35f, 0.4f}};
    run->Tap();
    run->Seconds(0.5);
    const engine::PixelImage before = Picture();
    EXPECT_LT(Share(before, hoverCyan, badges[0], badges[1]), 0.001f);

    run->world().FindObjectOfType<WorldUI::HoverRewardUpgradeWorldController>()->GiveReward(
        RwManager::RwCallback::Finished, WorldUI::HoverRewardUpgradeWorldController::HOVERREWARDID);
    run->world().FindObjectOfType<WorldUI::MagnetUpgradeWorldController>()->GiveReward(
        RwManager::RwCallback::Finished, WorldUI::MagnetUpgradeWorldController::MAGNETREWARDID);
    run->Seconds(1.0);
    const engine::PixelImage riding = Picture();
    EXPECT_GT(Share(riding, hoverCyan, badges[0], badges[1]), 0.01f);
    EXPECT_GT(Share(riding, test::RenderFixture::Red, badges[0], badges[1]), 0.01f);

    run->Seconds(60.0);
    EXPECT_LT(Share(Picture(), hoverCyan, badges[0], badges[1]), 0.001f);
}

}  // namespace
