/*
 * Steps a gift box through its life frame by frame: the hop, the countdown, then either expiry or
 * a first contact. Opening the field activates the area that holds the box, and most checks start
 * once the timer counts, reading the timer, the trigger and the recorded analytics events. The
 * freeze switch and the countdown length are static, so they act on every box and the base fixture
 * puts them back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/diagnostics/HeapAllocations.h"
#include "engine/graphics/WorldLabel.h"
#include "game/rewards/GiftBoxTimeControl.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "rewards/GiftBoxScene.h"

namespace {

using Main::Scripts::ParametricAnalyticsManager;
using Main::Scripts::GamePlay::GiftBox::GiftBoxTimeControl;
using Main::Scripts::GamePlay::GiftBox::GiftBoxTimer;

class GiftBoxTest : public test::GiftBoxScene {
protected:
    // Runs until the time left falls below `seconds`.
    bool UntilLeft(float seconds) {
        // The limit of 1200 frames is 20 s, twice the built-in countdown, so a timer that stands
        // still gives false instead of an endless loop.
        for (int frame = 0; frame < 1200 && Timer().TimeLeft() >= seconds; ++frame) {
            Frames(1);
        }
        return Timer().TimeLeft() < seconds;
    }
    // White has full green and red has little, so the green channel alone tells the two label
    // colours apart.
    [[nodiscard]] bool LabelRed() const { return Timer().timerText->color.g < 0.5f; }

    [[nodiscard]] static int Count(const std::string& name) {
        int count = 0;
        for (const auto& event : ParametricAnalyticsManager::RecordedEvents()) {
            count += event.name == name ? 1 : 0;
        }
        return count;
    }
};

TEST_F(GiftBoxTest, HopsTowardsTheMiddleLineThenCountsDownWholeSecondsThenTenths) {
    LoadBoxAt({5.0f, 0.0f, 2.0f});
    OpenField();
    EXPECT_FALSE(Trigger().triggers->activeSelf()) << "no contact during the hop";
    EXPECT_FALSE(LabelShown());
    ASSERT_TRUE(UntilLanded());
    // The hop covers three units along x towards zero, from 5 to 2, and leaves z as it was.
    EXPECT_NEAR(box->transform().position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(box->transform().position().z, 2.0f, 1e-3f);
    EXPECT_TRUE(Trigger().triggers->activeSelf());
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(Label(), "10");

    // Frames are 1/60 s, so the first frame below each mark is just under it.
    const struct {
        // Whole seconds are rounded to the nearest: just under 9.5 shows 9, and just under 4.6
        // shows 5. The marks below three seconds show tenths, so just under 2.72 gives 2.7.
        float below;
        const char* label;
    } marks[] = {{9.5f, "9"},    {4.6f, "5"},   {3.1f, "3"},
                 {2.72f, "2.7"}, {2.5f, "2.5"}, {0.42f, "0.4"}};
    bool redAboveThree = false;
    for (const auto& mark : marks) {
        ASSERT_TRUE(UntilLeft(mark.below));
        EXPECT_EQ(Label(), mark.label) << "below " << mark.below;
        redAboveThree |= mark.below > 3.0f && LabelRed();
    }
    EXPECT_FALSE(redAboveThree) << "the label only flashes in the last three seconds";
    EXPECT_EQ(Count("lost_giftBox"), 0);
}

TEST_F(GiftBoxTest, TheLastThreeSecondsFlashAndAnExpiredBoxBlinksThenShrinksAway) {
    LoadBoxAt({-5.0f, 0.0f, 0.0f});
    OpenField();
    ASSERT_TRUE(UntilLanded());
    ASSERT_TRUE(UntilLeft(3.0f));
    int flips = 0;
    bool wasRed = LabelRed();
    while (Timer().IsTimerStarted()) {
        Frames(1);
        flips += LabelRed() != wasRed ? 1 : 0;
        wasRed = LabelRed();
    }
    // Three seconds are 180 frames, which makes nine flips of 20 frames; asking for eight leaves
    // room at the ends of the span.
    EXPECT_GE(flips, 8) << "a flip every 20 frames over three seconds";

    // Expired: no contact any more, the label stays at 0 and blinks white, then red.
    EXPECT_EQ(Label(), "0");
    EXPECT_TRUE(LabelShown());
    EXPECT_TRUE(Trigger().Closable());
    EXPECT_FALSE(Trigger().triggers->activeSelf());
    EXPECT_EQ(Count("lost_giftBox"), 1);
    EXPECT_FALSE(LabelRed());
    Frames(13);  // 0.22 s
    EXPECT_TRUE(LabelRed());
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.0f) << "no shrink before 0.4 s";
    Frames(12);  // 0.42 s: shrinking (an in-back ease swells a little first)
    EXPECT_NE(box->transform().localScale().x, 1.0f);
    // The duration is in seconds, so times 60 gives frames. The shrink began at 0.4 s, within the
    // 25 frames already run, and two more absorb rounding.
    Frames(static_cast<int>(box->scaleDuration * 60.0f) + 2);
    EXPECT_FALSE(BoxShown());
}

// The label changes every frame of the countdown, and its last seconds flash.
TEST_F(GiftBoxTest, ACountingBoxTakesNoHeapMemory) {
    LoadBoxAt({5.0f, 0.0f, 0.0f});
    OpenField();
    ASSERT_TRUE(UntilLanded());
    // Half a second passes first, so that memory taken around the landing falls before the
    // baseline. The measured span then covers whole seconds, tenths and the flashing.
    Frames(30);
    const int64_t before = engine::HeapAllocations();
    ASSERT_TRUE(UntilLeft(0.5f));
    EXPECT_EQ(engine::HeapAllocations() - before, 0);
    EXPECT_TRUE(Timer().IsTimerStarted());
}

TEST_F(GiftBoxTest, AFrozenCountdownKeepsItsTimeAndResumesFromIt) {
    LoadBoxAt({4.0f, 0.0f, 0.0f});
    OpenField();
    ASSERT_TRUE(UntilLanded());
    ASSERT_TRUE(UntilLeft(6.0f));
    const float left = Timer().TimeLeft();
    const std::string label = Label();
    GiftBoxTimeControl::FreezeTime = true;
    Frames(600);  // longer than the whole countdown
    EXPECT_FLOAT_EQ(Timer().TimeLeft(), left);
    EXPECT_EQ(Label(), label);
    // Freezing stops only the clock: the box can still be touched.
    EXPECT_TRUE(Trigger().triggers->activeSelf());

    GiftBoxTimeControl::FreezeTime = false;
    Frames(60);
    // Sixty frames are one second, so exactly that much is gone and none of the frozen ten seconds
    // is made up.
    EXPECT_NEAR(Timer().TimeLeft(), left - 1.0f, 1e-3f);
}

TEST_F(GiftBoxTest, ABoxOnTheMiddleLineHidesAtOnceButCountsAsFound) {
    LoadBoxAt({0.0f, 0.0f, 3.0f});
    OpenField();
    // Two seconds is also the limit UntilLanded allows, so a box that was going to land would be
    // counting by now.
    Frames(120);
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(Timer().IsTimerStarted());
    EXPECT_EQ(Count("found_giftBox"), 1);
}

TEST_F(GiftBoxTest, TheFirstContactStopsTheCountdownAndOpensTheScreenOnce) {
    LoadBoxAt({5.0f, 0.0f, 0.0f});
    OpenField();
    ASSERT_TRUE(UntilLanded());
    int raised = 0;
    const auto counted = Trigger().OnGiftBoxTriggered.Subscribe([&] { ++raised; });
    // Called directly twice, because the first contact switches the trigger object off; the second
    // call shows that the handler itself also refuses a repeat.
    Trigger().OnInteractEnter();
    Trigger().OnInteractEnter();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(Timer().IsTimerStarted());
    EXPECT_FLOAT_EQ(Timer().TimeLeft(), 0.0f);
    EXPECT_FALSE(LabelShown());
    EXPECT_TRUE(Trigger().Closable());
    EXPECT_FALSE(Trigger().triggers->activeSelf());
    EXPECT_EQ(Count("opened_giftBox"), 1);
    // Fifteen seconds, well past the ten of the countdown, so a timer still running would have
    // expired the box.
    Frames(900);
    EXPECT_TRUE(BoxShown()) << "a touched box waits for the screen, not for its countdown";
    EXPECT_EQ(Count("lost_giftBox"), 0);
}

TEST_F(GiftBoxTest, ANewRemoteLengthClampsACountingLabelAndTimesTheNextBox) {
    LoadBoxAt({5.0f, 0.0f, 0.0f});
    OpenField();
    ASSERT_TRUE(UntilLanded());
    EXPECT_EQ(Label(), "10");
    GiftBoxTimer::GiftBoxDisappearDuration = 4.0f;
    Frames(1);
    EXPECT_EQ(Label(), "4") << "the label never shows more than the length";
    EXPECT_GT(Timer().TimeLeft(), 9.0f) << "the box keeps its time";

    // The length is read when the box is enabled, not when it lands: the time left is 4 before a
    // single frame has run.
    area->SetActive(false);  // enabled again: the new length
    area->SetActive(true);
    EXPECT_FLOAT_EQ(Timer().TimeLeft(), 4.0f);
}

}  // namespace
