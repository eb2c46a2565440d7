#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/WorldBar.h"
#include "engine/nav/NavAgent.h"
#include "game/helpers/HelperBeforeAwaken.h"
#include "game/money/GroundID.h"
#include "game/player/PlayerMovement.h"
#include "game/scenes/level/Models.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/buttons/BetterButton.h"
#include "helpers/HelperRun.h"
#include "support/TempDir.h"

namespace {

using Main::Scripts::HelperStateMachine;
using Main::Scripts::ParametricAnalyticsManager;
using test::HelperRun;
namespace Palette = Main::Scripts::Models::Palette;

constexpr int kSecond = 60;  // frames

float Fill(HelperStateMachine& helper) {
    return HelperRun::bar(helper).fillbar->fill;
}

glm::vec4 Shirt(HelperStateMachine& helper) {
    return helper.helperBeforeAwaken->meshRenderer.front()->color;
}

// Frames until the prompt shows, at most `limit`; -1 when it never did.
int FramesUntilPrompt(HelperRun& run, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (HelperRun::PromptShown()) {
            return frame;
        }
        run.Frames(1);
    }
    return HelperRun::PromptShown() ? limit : -1;
}

// The first field's helper of the shipped level, asleep, with the player walked up to it.
class HelperHiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.Start();
        helper = &run.helper(0);
        ASSERT_FALSE(helper->IsAwaken());
        ASSERT_TRUE(run.WalkUpTo(*helper));
    }

    HelperRun run;
    HelperStateMachine* helper = nullptr;
};

TEST_F(HelperHiringTest, StandingStillFillsTheBarAndOpensThePromptOnceJustOverASecondLater) {
    float fillBefore = 0.0f;
    for (int frame = 0; frame < 3 * kSecond && !HelperRun::PromptShown(); ++frame) {
        fillBefore = Fill(*helper);
        run.WatchFilling(*helper);
        run.Frames(1);
    }
    ASSERT_TRUE(HelperRun::PromptShown());
    // Just over the second.
    EXPECT_GE(run.filling, kSecond - 1);
    EXPECT_LE(run.filling, kSecond + 2);
    EXPECT_GT(fillBefore, 0.95f);
    EXPECT_EQ(Fill(*helper), 0.0f);
    EXPECT_EQ(HelperRun::prompt().helper.get(), helper);
    EXPECT_FALSE(run.player().playerMovement->canMove);

    // Open it stays, and it is not opened a second time.
    run.Seconds(2.0);
    EXPECT_TRUE(HelperRun::PromptShown());
    EXPECT_EQ(Fill(*helper), 0.0f);
}

TEST_F(HelperHiringTest, MovingOrTouchingTheJoystickEmptiesTheBarAndTheSecondStartsAgain) {
    run.Seconds(0.5);
    ASSERT_GT(Fill(*helper), 0.3f);
    // A step to the side, staying next to the helper.
    ASSERT_TRUE(run.WalkNear(*helper, glm::vec3(0.3f, 0.0f, 0.0f), 0.15f));
    EXPECT_LT(Fill(*helper), 0.1f);
    EXPECT_GE(run.FillingBeforePrompt(*helper, 3 * kSecond), kSecond - 1);
    HelperRun::prompt().OnClickCancelButton();

    // Out and back in, then a touch of the joystick half way through the second.
    ASSERT_TRUE(run.WalkNear(*helper, glm::vec3(0.0f, 0.0f, -3.0f)));
    ASSERT_TRUE(run.WalkUpTo(*helper));
    run.Seconds(0.5);
    ASSERT_GT(Fill(*helper), 0.3f);
    run.script().PointerDown(HelperRun::kScreenCentre);
    run.Frames(1);
    // Emptied, and filling again from the start while the player still stands.
    EXPECT_LT(Fill(*helper), 0.05f);
    run.script().PointerUp();
    run.filling = 0;
    EXPECT_GE(run.FillingBeforePrompt(*helper, 3 * kSecond), kSecond - 1);
}

TEST_F(HelperHiringTest, AfterCancelThePromptComesBackOnlyWhenThePlayerStepsOutAndBackIn) {
    ASSERT_GE(FramesUntilPrompt(run, 3 * kSecond), 0);
    run.TapOn(HelperRun::prompt().cancelButton->transform());
    // The cancel button arrives a second after the prompt.
    if (HelperRun::PromptShown()) {
        run.Seconds(1.5);
        run.TapOn(HelperRun::prompt().cancelButton->transform());
    }
    ASSERT_FALSE(HelperRun::PromptShown());
    EXPECT_TRUE(run.player().playerMovement->canMove);

    // Standing and walking about next to the helper do not bring it back.
    EXPECT_EQ(FramesUntilPrompt(run, 2 * kSecond), -1);
    ASSERT_TRUE(run.WalkNear(*helper, glm::vec3(0.4f, 0.0f, 0.0f), 0.15f));
    EXPECT_EQ(FramesUntilPrompt(run, 2 * kSecond), -1);

    ASSERT_TRUE(run.WalkNear(*helper, glm::vec3(0.0f, 0.0f, -3.0f)));
    ASSERT_TRUE(run.WalkUpTo(*helper));
    EXPECT_GE(run.FillingBeforePrompt(*helper, 3 * kSecond), kSecond - 1);
}

TEST_F(HelperHiringTest, OnlyAFinishedHelperVideoHiresAndTheHelperWakesUpAndStartsWork) {
    ParametricAnalyticsManager::ClearRecordedEvents();
    ASSERT_GE(FramesUntilPrompt(run, 3 * kSecond), 0);
    // No video to show: the prompt stays with both buttons.
    run.Seconds(1.5);
    run.TapOn(HelperRun::prompt().claimButton->transform());
    run.Seconds(0.2);
    EXPECT_TRUE(HelperRun::PromptShown());
    EXPECT_TRUE(HelperRun::prompt().cancelButton->sceneObject().activeInHierarchy());
    // Videos of other offers, and a failed one of this offer.
    HelperRun::FinishVideo("BankInterest");
    Main::Scripts::RwManager::Instance()->OnRewardedAdResultCallback.Raise(
        Main::Scripts::RwManager::RwCallback::Failed, "Helper");
    run.Frames(1);
    EXPECT_FALSE(helper->IsAwaken());
    EXPECT_EQ(Shirt(*helper), Palette::kSleepingHelperShirt);

    HelperRun::FinishVideo();
    run.Frames(1);
    EXPECT_TRUE(helper->IsAwaken());
    EXPECT_FALSE(HelperRun::PromptShown());
    EXPECT_TRUE(run.player().playerMovement->canMove);
    EXPECT_EQ(Shirt(*helper), Palette::kHelperShirt);
    EXPECT_FALSE(HelperRun::bar(*helper).enabled());

    // The sign shrinks away within 0.4 seconds.
    run.Seconds(0.42);
    EXPECT_FALSE(helper->hireMeUI->activeSelf());

    // Work starts 0.8 seconds after the hire: the helper sets off for a note.
    const glm::vec3 asleepAt = helper->transform().position();
    run.Seconds(0.3);
    EXPECT_FALSE(helper->navMeshAgent->hasPath());
    run.Seconds(0.6);
    EXPECT_TRUE(helper->navMeshAgent->hasPath());
    run.Seconds(0.5);
    EXPECT_GT(glm::distance(helper->transform().position(), asleepAt), 0.3f);

    const auto& events = ParametricAnalyticsManager::RecordedEvents();
    const auto claimed = std::find_if(events.begin(), events.end(), [](const auto& event) {
        return event.name == "claimed_helper";
    });
    ASSERT_NE(claimed, events.end());
    const int32_t fieldId = run.ground("Field1").id;
    const ParametricAnalyticsManager::RecordedEvent expected{
        "claimed_helper", claimed->level, {{"fieldType", 0}, {"helperId", fieldId}}};
    EXPECT_EQ(*claimed, expected);
}

TEST(HelperRestartTest, ARestartedGameFindsEveryHelperAsleepAgain) {
    const test::TempDir dir;
    {
        HelperRun run(dir.Path());
        run.Start();
        ASSERT_TRUE(run.Hire(run.helper(0)));
        run.Seconds(2.0);
    }
    HelperRun run(dir.Path());
    run.Start();
    const auto helpers = run.helpers();
    ASSERT_EQ(helpers.size(), 3u);
    for (HelperStateMachine* helper : helpers) {
        EXPECT_FALSE(helper->IsAwaken());
        EXPECT_TRUE(helper->hireMeUI->activeSelf());
        EXPECT_EQ(Shirt(*helper), Palette::kSleepingHelperShirt);
        EXPECT_TRUE(HelperRun::bar(*helper).enabled());
    }
}

}  // namespace
