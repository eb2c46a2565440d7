// The gameplay view frames what the player works on, on a tall phone screen and a wide one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/input/InputSystem.h"
#include "game/money/GroundID.h"
#include "game/ui/GameplayFraming.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"
#include "level/LevelRun.h"

namespace {

using Main::Scripts::GameplayFraming;

// Where a world point is drawn, 0..1 across and up the screen.
glm::vec2 OnScreen(glm::vec3 world) {
    return glm::vec2(engine::Camera::main()->WorldToViewportPoint(world));
}

void ExpectBetweenTheBars(glm::vec3 world, const std::string& what) {
    const glm::vec2 at = OnScreen(world);
    EXPECT_GT(at.x, 0.0f) << what;
    EXPECT_LT(at.x, 1.0f) << what;
    EXPECT_GT(at.y, 0.0f) << what;
    EXPECT_LT(at.y, 1.0f - GameplayFraming::kTopBand + 0.02f) << what << " runs under the top bar";
}

TEST(LevelFramingTest, AtTheStartTheOpenFieldTheNextPriceAndThePlayerAreInView) {
    struct Screen {
        int width;
        int height;
    };
    // The phone's portrait (the reference), the window's 450 x 975 and a landscape monitor.
    for (const Screen screen : {Screen{1125, 2436}, Screen{450, 975}, Screen{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        test::LevelRun run;
        run.world().System<engine::InputSystem>().SetScreenSize(screen.width, screen.height);
        run.Load();
        run.Tap();
        run.Seconds(3.0);  // past the opening view's blend
        const glm::vec3 field = run.ground("Field1").transform().position();
        for (const float edge : {-1.8f, 1.8f}) {
            ExpectBetweenTheBars(field + glm::vec3(edge, 0, 0), "the open field's side");
        }
        const auto& price = *run.unlockable("Field2").remainingTexts[0];
        ExpectBetweenTheBars(price.transform().position(), "the next price");
        ExpectBetweenTheBars(run.unlockPoint("Field2").transform().position(), "its unlock point");
        ExpectBetweenTheBars(run.playerPosition(), "the player");
        const auto* framing = run.world().FindObjectOfType<GameplayFraming>();
        ASSERT_NE(framing, nullptr);
        if (screen.width > screen.height) {
            EXPECT_EQ(framing->pullBack(), 1.0f) << "a wide screen keeps the level's framing";
            EXPECT_EQ(framing->sidewaysShift(), 0.0f);
        }
    }
}

TEST(LevelFramingTest, AWideScreenKeepsTheLevelsFramingAndANarrowOneDrawsBackJustEnough) {
    const glm::vec3 offset{0, 14, -11.5f};
    const glm::vec3 aim{0, 0, 3};
    const std::vector<GameplayFraming::Mark> marks = {{{-6, 0, 6}, 1.9f}, {{0, 0, 0}, 0.8f}};
    EXPECT_EQ(GameplayFraming::PullBackFor(marks, {}, offset, aim, 50.0f, 16.0f / 9.0f), 1.0f);
    const float narrow = GameplayFraming::PullBackFor(marks, {}, offset, aim, 50.0f, 0.46f);
    EXPECT_GT(narrow, 1.0f);
    EXPECT_LT(narrow, GameplayFraming::kMostPullBack);
    // A mark out of any reach stops at the most the view draws back.
    const std::vector<GameplayFraming::Mark> far = {{{-400, 0, 0}, 1.0f}};
    EXPECT_EQ(GameplayFraming::PullBackFor(far, {}, offset, aim, 50.0f, 0.46f),
              GameplayFraming::kMostPullBack);
    EXPECT_FLOAT_EQ(GameplayFraming::SidewaysShiftFor(marks, {}, {1, 0, 0}),
                    0.5f * ((-6 - 1.9f) + 0.8f));
}

}  // namespace
