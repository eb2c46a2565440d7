/*
 * Steps a bare world in hundredths of a second to check two timed effects: the entrance of a claim
 * and cancel button pair, and a floating text that grows, rises, fades and destroys itself. Scale,
 * height and alpha are compared at chosen moments, so an expected value rests on the sum of the
 * Seconds calls before it.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/graphics/WorldLabel.h"
#include "game/ui/buttons/ClaimCancelButtonAnimation.h"
#include "game/ui/effects/FeedbackText.h"
#include "game/ui/effects/FeedbackTextPrefab.h"

namespace {

using Main::Scripts::ClaimCancelButtonAnimation;
using Main::Scripts::FeedbackText;

constexpr float kFrame = 0.01f;

class TimedTest : public ::testing::Test {
protected:
    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame count. A quotient such as 0.03 / 0.01 may land
        // just under a whole number, and cutting it off would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            world.Step(kFrame);
        }
    }

    engine::World world;
};

TEST_F(TimedTest, TheClaimButtonArrivesFirstThenPulsesAndTheCancelFollows) {
    auto& claim = world.CreateObject("Claim");
    auto& cancel = world.CreateObject("Cancel");
    claim.SetActive(false);
    cancel.SetActive(false);
    ClaimCancelButtonAnimation::ButtonAnimation(claim.transform(), cancel.transform());
    EXPECT_TRUE(claim.activeSelf());
    EXPECT_TRUE(cancel.activeSelf());
    EXPECT_EQ(claim.transform().localScale(), glm::vec3(0.0f));
    EXPECT_EQ(cancel.transform().localScale(), glm::vec3(0.0f));

    // 76 steps: just past the claim button's growth and still short of the cancel button's
    // one-second wait.
    Seconds(0.76f);
    EXPECT_NEAR(claim.transform().localScale().x, 1.0f, 0.01f);
    EXPECT_EQ(cancel.transform().localScale(), glm::vec3(0.0f)) << "waits a second";
    // 2.26 s in by now, so the cancel button has had its wait and its growth while the claim
    // button reaches the top of its pulse.
    Seconds(1.5f);  // half a pulse: 1 to 1.1
    EXPECT_NEAR(claim.transform().localScale().x, 1.1f, 0.01f);
    EXPECT_NEAR(cancel.transform().localScale().x, 1.0f, 0.001f);
    Seconds(1.5f);
    EXPECT_NEAR(claim.transform().localScale().x, 1.0f, 0.01f);

    // Opening the screen again starts over rather than fighting the old pulse.
    ClaimCancelButtonAnimation::ButtonAnimation(claim.transform(), cancel.transform());
    // Three frames after the restart. The claim button stood near 1 just before, so a scale under
    // 0.5 shows that it is growing from zero again.
    Seconds(0.03f);
    EXPECT_LT(claim.transform().localScale().x, 0.5f);
    EXPECT_EQ(cancel.transform().localScale(), glm::vec3(0.0f));
}

TEST_F(TimedTest, AFloatingTextPopsInRisesFadesAndGoes) {
    engine::SceneObject& copy =
        world.Instantiate(Main::Scripts::FeedbackTextTemplate(), {0, 4.5f, 0}, glm::quat());
    auto& text = *copy.GetComponent<FeedbackText>();
    text.PlayMoneyText("$1.5K TO BANK");
    // The Ref turns false once the object is destroyed, which lets the last check ask about the
    // copy without touching a dead reference.
    const engine::Ref<engine::SceneObject> alive = copy;
    EXPECT_TRUE(text.innerMoneyText->sceneObject().activeSelf());
    EXPECT_FALSE(text.innerCapacityText->sceneObject().activeSelf());
    EXPECT_EQ(text.innerMoneyText->text, "$1.5K TO BANK");
    EXPECT_EQ(copy.transform().localScale(), glm::vec3(0.0f));
    EXPECT_NEAR(copy.transform().eulerAngles().x, 60.0f, 0.01f);

    Seconds(text.scaleDuration + kFrame);
    EXPECT_NEAR(copy.transform().localScale().x, 1.0f, 0.02f);
    Seconds(text.moveDuration * 0.5f);
    EXPECT_GT(copy.transform().position().y, 4.5f);
    // A wide band from 0.1 to 0.9 shows the fade under way without tying the test to its exact
    // curve.
    EXPECT_LT(text.innerMoneyText->color.a, 0.9f);
    EXPECT_GT(text.innerMoneyText->color.a, 0.1f);
    // The copy is destroyed during this call, so text and copy must not be used after it.
    Seconds(text.moveDuration * 0.5f + 2.0f * kFrame);
    EXPECT_FALSE(alive) << "destroyed when the fade ends";
}

TEST_F(TimedTest, TheCapacityTextShowsAloneWithItsOwnWording) {
    engine::SceneObject& copy =
        world.Instantiate(Main::Scripts::FeedbackTextTemplate(), {0, 4.5f, 0}, glm::quat());
    auto& text = *copy.GetComponent<FeedbackText>();
    text.PlayCapacityText();
    EXPECT_TRUE(text.innerCapacityText->sceneObject().activeSelf());
    EXPECT_FALSE(text.innerMoneyText->sceneObject().activeSelf());
    EXPECT_FALSE(text.innerCapacityText->text.empty());
}

}  // namespace
