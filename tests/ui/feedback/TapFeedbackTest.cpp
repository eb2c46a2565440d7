/*
 * Presses and taps on a test canvas and follows the pool of ripples that the tap feedback
 * controller draws from. A touch takes the ripple at the front of the queue, puts it at the touch
 * point and grows its radius until it hides again. The tests find ripples by their fixed place in
 * particleList, while particleQueue gives the order of reuse. LevelManager::IsLevelPlaying is
 * shared static state that switches the drawing off, so the fixture clears it before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiRect.h"
#include "game/framework/scene/LevelManager.h"
#include "game/ui/effects/TapFeedback.h"
#include "game/ui/effects/TapFeedbackController.h"
#include "game/ui/effects/TapFeedbackPrefab.h"
#include "support/UiScene.h"

namespace {

using Tavo::Corrin::SceneManagement::LevelManager;
using Tavo::Corrin::UI::TapFeedback::TapFeedback;
using Tavo::Corrin::UI::TapFeedback::TapFeedbackController;

class TapFeedbackTest : public ::testing::Test {
protected:
    // The controller is bound in the initialiser list because a reference member cannot be set
    // later.
    TapFeedbackTest()
        : controller(Tavo::Corrin::UI::TapFeedback::AddTapFeedback(*ui.canvasObject)) {
        LevelManager::IsLevelPlaying = false;
    }
    ~TapFeedbackTest() override { LevelManager::IsLevelPlaying = false; }

    [[nodiscard]] static glm::vec2 ScreenCentre(const TapFeedback& ripple) {
        return ripple.sceneObject().GetComponent<engine::UiRect>()->ScreenRect().center();
    }
    [[nodiscard]] static float Radius(const TapFeedback& ripple) {
        return ripple.sceneObject().GetComponent<engine::UiMaterial>()->GetFloat(
            TapFeedback::kRadius);
    }
    // Counts the ripples whose own object is active; waiting ones stay in the list but are
    // inactive.
    [[nodiscard]] int Showing() const {
        int count = 0;
        for (const auto& ripple : controller.particleList) {
            count += ripple->sceneObject().activeSelf() ? 1 : 0;
        }
        return count;
    }

    // Must stay declared before the controller: members are built in this order, and the
    // controller's initialiser uses the canvas held here.
    test::UiScene ui;
    TapFeedbackController& controller;
};

TEST_F(TapFeedbackTest, TenRipplesWaitHiddenWithTheControllersLook) {
    ASSERT_EQ(controller.particleList.size(), 10u);
    EXPECT_EQ(controller.particleQueue.size(), 10u);
    EXPECT_EQ(Showing(), 0);
    const auto* material =
        controller.particleList[0]->sceneObject().GetComponent<engine::UiMaterial>();
    // The controller keeps its colour in 0 to 255 and the material in 0 to 1, hence the division
    // by 255.
    EXPECT_EQ(material->GetColor(TapFeedback::kColor),
              glm::vec4(controller.particleColor) / 255.0f);
    EXPECT_EQ(material->GetFloat(TapFeedback::kRadius), 0.0f);

    // Each ripple has a material of its own: one ring's size never shows on another.
    ui.Press({300, 300});
    EXPECT_GT(Radius(*controller.particleList[0]), 0.0f);
    EXPECT_EQ(Radius(*controller.particleList[1]), 0.0f);
}

TEST_F(TapFeedbackTest, ARippleGrowsWhereTheTouchBeganThenHides) {
    const glm::vec2 at{300, 1800};
    ui.Press(at);
    TapFeedback& ripple = *controller.particleList[0];
    EXPECT_TRUE(ripple.sceneObject().activeSelf());
    EXPECT_NEAR(glm::distance(ScreenCentre(ripple), at), 0.0f, 0.5f);

    // Taken right after the press, so the growth measured next comes from the frames that the move
    // runs.
    float last = Radius(ripple);
    ui.Move({600, 600});  // a finger moving on draws nothing more
    EXPECT_EQ(Showing(), 1);
    EXPECT_GT(Radius(ripple), last);
    // Turns the animation time into frames at 60 a second, plus two to spare: 0.5 s would give 32.
    ui.Frames(static_cast<int>(controller.animationTime * 60.0f) + 2);
    EXPECT_FALSE(ripple.sceneObject().activeSelf());
    EXPECT_EQ(Radius(ripple), 0.0f);
}

TEST_F(TapFeedbackTest, AnEleventhTapTakesTheOldestRippleToTheNewPoint) {
    for (int i = 0; i < 10; ++i) {
        // The x positions run from 100 to 910 in steps of 90, so no two ripples share a centre and
        // a moved one can be told apart.
        ui.Tap({100.0f + 90.0f * static_cast<float>(i), 1000});
    }
    EXPECT_EQ(Showing(), 10);  // all still growing
    // Kept from before the eleventh press, to show that reusing the oldest ripple leaves the
    // second where it was.
    const glm::vec2 second = ScreenCentre(*controller.particleList[1]);

    const glm::vec2 eleventh{560, 2200};
    ui.Press(eleventh);
    TapFeedback& oldest = *controller.particleList[0];
    EXPECT_NEAR(glm::distance(ScreenCentre(oldest), eleventh), 0.0f, 0.5f);
    EXPECT_LT(Radius(oldest), Radius(*controller.particleList[1]));  // started again
    EXPECT_EQ(ScreenCentre(*controller.particleList[1]), second);
    // Ten taps bring the first ripple back to the front of the queue. The eleventh sends it to the
    // rear, which leaves the second as the next to be reused.
    EXPECT_EQ(controller.particleQueue.front().get(), controller.particleList[1].get());
    // Still ten children, so the eleventh tap reused a ripple and created none.
    EXPECT_EQ(controller.transform().childCount(), 10);
}

TEST_F(TapFeedbackTest, TouchesDuringPlayDrawNothing) {
    LevelManager::IsLevelPlaying = true;
    ui.Tap({500, 500});
    EXPECT_EQ(Showing(), 0);
    // The same controller draws again once the flag is cleared, so the flag is looked at when the
    // touch comes.
    LevelManager::IsLevelPlaying = false;
    ui.Tap({500, 500});
    EXPECT_EQ(Showing(), 1);
}

TEST_F(TapFeedbackTest, UpdatingParticlesHandsTheNewSettingsToEveryRipple) {
    controller.particleColor = {10, 200, 30, 255};
    controller.size = 120.0f;
    controller.animationTime = 0.1f;
    controller.UpdateParticles();
    for (const auto& ripple : controller.particleList) {
        const auto* rect = ripple->sceneObject().GetComponent<engine::UiRect>();
        EXPECT_EQ(rect->sizeDelta(), glm::vec2(120.0f));
        EXPECT_EQ(
            ripple->sceneObject().GetComponent<engine::UiMaterial>()->GetColor(TapFeedback::kColor),
            glm::vec4(10, 200, 30, 255) / 255.0f);
    }
    ui.Tap({500, 500});
    // Six frames at 60 a second make up the new 0.1 s, so the ripple must be hidden by then.
    ui.Frames(6);
    EXPECT_EQ(Showing(), 0);
}

}  // namespace
