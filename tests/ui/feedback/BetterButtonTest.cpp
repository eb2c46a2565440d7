/*
 * Drives a BetterButton through a scripted pointer and checks when it accepts clicks, what its
 * grey overlays show, how its listeners are dropped and how its scale moves over time. The fixture
 * builds one button in a UiScene, hangs two overlay images on it and adds a haptic manager whose
 * output lands in a recording motor. Tests change the button, step frames and then read flags,
 * click counts, the x scale or the recorded pulses.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/buttons/BetterButton.h"
#include "game/ui/haptics/HapticManager.h"
#include "game/ui/haptics/HapticType.h"
#include "support/UiScene.h"
#include "ui/feedback/FakeMotor.h"

namespace {

using Main::Scripts::BetterButton;

constexpr glm::vec2 kAt{500, 500};

class BetterButtonTest : public ::testing::Test {
protected:
    BetterButtonTest()
        : button(ui.AddButton("Claim", kAt, {300, 120})),
          better(button.sceneObject().AddComponent<BetterButton>()) {
        ui.world.CreateObject("Haptics").AddComponent<Tavo::Corrin::Haptic::HapticManager>();
        for (int i = 0; i < 2; ++i) {
            // The centre is measured from the button's own lower-left corner, so {150, 60} with a
            // size of {300, 120} covers the whole button.
            engine::UiRect& overlay = ui.Panel("Grey", {150, 60}, {300, 120}, &button.transform());
            overlay.sceneObject().SetActive(false);
            better.interactableOverlayImage.emplace_back(
                overlay.sceneObject().GetComponent<engine::Image>());
        }
    }

    [[nodiscard]] bool OverlaysShown() const {
        bool all = true;
        bool any = false;
        for (const auto& overlay : better.interactableOverlayImage) {
            all = all && overlay->sceneObject().activeSelf();
            any = any || overlay->sceneObject().activeSelf();
        }
        // The two differ when some overlays are on and others off. An empty list fails here too,
        // since all stays true and any stays false.
        EXPECT_EQ(all, any) << "overlays disagree";
        return all;
    }
    [[nodiscard]] float Scale() const { return better.transform().localScale().x; }

    // Declared before ui, so the haptic switches are reset before the manager exists and the
    // backend outlives the world.
    test::FakeMotor motor;
    test::UiScene ui;
    engine::Button& button;
    BetterButton& better;
};

TEST_F(BetterButtonTest, ForcedOffWinsOverEveryRequestToBePressable) {
    struct Case {
        bool forced;
        bool requested;
        bool pressable;
    };
    for (const Case& c : {Case{false, true, true}, Case{false, false, false},
                          Case{true, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "forced " << c.forced << ", asked " << c.requested);
        better.immediatlyNonInterectable = c.forced;
        better.SetInteractable(c.requested);
        EXPECT_EQ(better.interactable(), c.pressable);
        EXPECT_EQ(button.interactable, c.pressable);
        EXPECT_EQ(OverlaysShown(), !c.pressable);
    }
}

TEST_F(BetterButtonTest, ForcingOffShowsTheOverlaysButLeavesPressingToTheNextRequest) {
    better.SetInteractable(true);
    better.SetImmediatlyNonInterectable(true);
    EXPECT_TRUE(OverlaysShown());
    EXPECT_TRUE(better.interactable());  // until the owner asks again

    // The same request that gave a pressable button at the start is refused now, because the
    // forced flag counts when the request is made.
    better.SetInteractable(true);
    EXPECT_FALSE(better.interactable());
    int clicks = 0;
    const engine::Subscription listener = better.AddListener([&clicks] { ++clicks; });
    ui.Tap(kAt);
    EXPECT_EQ(clicks, 0);

    better.SetImmediatlyNonInterectable(false);
    EXPECT_FALSE(OverlaysShown());
    better.SetInteractable(true);
    ui.Tap(kAt);
    EXPECT_EQ(clicks, 1);
}

TEST_F(BetterButtonTest, ListenersComeAndGo) {
    int first = 0;
    int second = 0;
    engine::Subscription a = better.AddListener([&first] { ++first; });
    const engine::Subscription b = better.AddListener([&second] { ++second; });
    // Three taps in all: both listeners count the first, only the second one counts the next, and
    // neither counts the last, which leaves 1 and 2.
    ui.Tap(kAt);
    BetterButton::RemoveListener(a);
    ui.Tap(kAt);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    better.RemoveAllListener();
    ui.Tap(kAt);
    EXPECT_EQ(second, 2);
}

TEST_F(BetterButtonTest, BreathingSwellsToTheMaximumAndBackForEver) {
    better.StartAnimation();
    // 60 frames of 1/60 s make one second, one leg of the swing between 1.0 and 1.1. The third leg
    // shows that the swing repeats.
    ui.Frames(60);  // one way takes `duration`
    EXPECT_NEAR(Scale(), 1.1f, 0.01f);
    ui.Frames(60);
    EXPECT_NEAR(Scale(), 1.0f, 0.01f);
    ui.Frames(60);
    EXPECT_NEAR(Scale(), 1.1f, 0.01f);
    better.StopAnimation();
    // Compared exactly and before another frame runs: stopping near the top of the swing has to
    // put the scale back to rest at once.
    EXPECT_EQ(Scale(), 1.0f);
    ui.Frames(10);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(BetterButtonTest, APressDuringBreathingPulsesOnceAndEndsAtRest) {
    better.StartAnimation();
    // Three quarters of the first leg's time, so the scale is away from rest when the press
    // arrives and the exact 1.0 below proves a reset.
    ui.Frames(45);
    better.PressAnimation();
    EXPECT_EQ(Scale(), 1.0f);
    ASSERT_EQ(motor.pulses.size(), 1u);
    EXPECT_FLOAT_EQ(motor.pulses[0],
                    PulseOf(Tavo::Corrin::Haptic::HapticType::RigidImpact).strength);
    ui.Frames(30);  // half of `duration` out
    EXPECT_NEAR(Scale(), 1.1f, 0.01f);
    ui.Frames(30);
    EXPECT_NEAR(Scale(), 1.0f, 0.01f);
    ui.Frames(60);  // no breathing left
    EXPECT_NEAR(Scale(), 1.0f, 0.001f);
    EXPECT_FALSE(engine::Tweens::IsTweening(better.transform()));
}

}  // namespace
