/*
 * Drives a fill bar with a filled image through timed changes, checking the shown fraction, the
 * colour and how often completion is raised. Amounts are given in the bar's own units and shown
 * divided by its maximum, so SetupFillBar comes before changes that need another maximum or
 * direction. The fixture counts completions through a subscription while Seconds steps the tweens.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/ui/FillBar.h"

namespace {

using Tavo::Corrin::FillBar;
constexpr float kFrame = 1.0f / 60.0f;

class FillBarTest : public ::testing::Test {
protected:
    FillBarTest() {
        // The image is assigned between BeginBuild and EndBuild, so the bar already has it when
        // the build ends.
        world.BeginBuild();
        auto& object = world.CreateObject("Bar");
        image = &world.CreateObject("Fill", &object.transform()).AddComponent<engine::Image>();
        image->type = engine::Image::Type::Filled;
        bar = &object.AddComponent<FillBar>();
        bar->fillImage = image;
        world.EndBuild();
        completing = bar->OnComplete.Subscribe([this] { ++completed; });
    }
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            world.Step(kFrame);
        }
    }

    engine::World world;
    engine::Image* image = nullptr;
    FillBar* bar = nullptr;
    int completed = 0;
    // Declared last and so destroyed first, which ends the subscription before the bar and its
    // world go.
    engine::Subscription completing;
};

TEST_F(FillBarTest, AWakingBarShowsEmptyInItsStartColour) {
    EXPECT_EQ(image->fillAmount(), 0.0f);
    EXPECT_EQ(image->color, bar->startColor);
    // No SetupFillBar has run here, so an amount of 1 fills the bar.
    bar->SetFillBar(1.0f, 0.2f);
    Seconds(0.3f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    EXPECT_EQ(image->color, bar->endColor);
}

TEST_F(FillBarTest, FillingRaisesTheCompletionOnlyWhenTheBarEndsFull) {
    const struct {
        float maxValue;
        bool reverse;
        float fill;
        int completions;
    } cases[] = {
        {1.0f, false, 1.0f, 1},
        // Fill sets the amount to 1, which is full only against a maximum of 1.
        {2.0f, false, 0.5f, 0},
        {1.0f, true, 0.0f, 1},
        {4.0f, true, 0.75f, 0},
    };
    for (const auto& c : cases) {
        // The cases share one bar and one counter, so the count restarts for each.
        completed = 0;
        bar->SetupFillBar(c.maxValue, c.reverse);
        EXPECT_EQ(image->fillAmount(), c.reverse ? 1.0f : 0.0f);
        bar->Fill();
        Seconds(1.1f);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.fill)
            << c.maxValue << (c.reverse ? " reversed" : "");
        EXPECT_EQ(completed, c.completions) << c.maxValue << (c.reverse ? " reversed" : "");
    }
}

TEST_F(FillBarTest, ChangesAddUpAndARunningFillJumpsToItsEndFirst) {
    bar->SetupFillBar(10.0f, false);
    bar->ChangeFillBar(3.0f, 1.0f);
    Seconds(0.1f);
    bar->ChangeFillBar(4.0f, 1.0f);
    // The first tween ended at 0.3 before the second one started from there.
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.7f);
    // The current amount is in the bar's units: 3 + 4 = 7 of 10, shown as 0.7.
    EXPECT_FLOAT_EQ(bar->currentAmount, 7.0f);
    bar->ChangeFillBar(3.0f, 0.2f);
    Seconds(0.3f);
    // The last 3 brings the amount to 10 of 10. The earlier changes ended below the maximum and
    // raised nothing.
    EXPECT_EQ(completed, 1);
}

TEST_F(FillBarTest, ABarWithoutAMaximumIgnoresUpdates) {
    // With a maximum of 0 there is no fraction to show, so the update must leave the image empty
    // and raise no completion.
    bar->SetupFillBar(0.0f, false);
    bar->SetFillBar(5.0f, 0.1f);
    Seconds(0.3f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
    EXPECT_EQ(completed, 0);
}

}  // namespace
