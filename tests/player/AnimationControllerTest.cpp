/*
 * Checks what TestAnimation does with the Animator on its own object in the first frame. If the
 * number of parameters fits its enumeration it sets them; otherwise it logs a message and changes
 * nothing. Where a test has an animator, it is added before the sample component, and one step of
 * the world is enough to see the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "game/player/TestAnimation.h"

namespace {

using AnimationTemplate::TestAnimation;
using engine::AnimatorParameterType;

constexpr float kFrame = 1.0f / 60.0f;

// An animator with a parameter per member of the template's enumeration, or one short.
engine::Animator& MakeAnimator(engine::SceneObject& object, bool complete) {
    auto& animator = object.AddComponent<engine::Animator>();
    // Starts at 3 so that setting it to 0 and leaving it alone give different results.
    animator.AddParameter("State", AnimatorParameterType::Int, 3);
    animator.AddParameter("Jump", AnimatorParameterType::Trigger);
    animator.AddParameter("Attack", AnimatorParameterType::Trigger);
    animator.AddParameter("Success", AnimatorParameterType::Bool);
    animator.AddParameter("Speed", AnimatorParameterType::Float);
    // Without Health there are five parameters instead of six, so the count is wrong although the
    // remaining names and types are right.
    if (complete) {
        animator.AddParameter("Health", AnimatorParameterType::Float);
    }
    return animator;
}

TEST(AnimationControllerTest, TheSampleSetsItsParametersWhenTheLevelStarts) {
    engine::World world;
    engine::SceneObject& object = world.CreateObject("Sample");
    engine::Animator& animator = MakeAnimator(object, true);
    object.AddComponent<TestAnimation>();
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator.GetInteger("State"), 0);
    // The trigger lasts until the end of the frame it was set in.
    EXPECT_FALSE(animator.GetTrigger("Attack"));
}

TEST(AnimationControllerTest, ParametersThatDoNotMatchTheEnumerationAreLeftAlone) {
    // Created before the world, so it is listening when the first step writes its message.
    engine::LogCapture logs;
    engine::World world;
    engine::SceneObject& object = world.CreateObject("Sample");
    engine::Animator& animator = MakeAnimator(object, false);
    object.AddComponent<TestAnimation>();
    world.Step(kFrame);
    EXPECT_TRUE(logs.Contains("Animator parameter count is not equal to enum"));
    EXPECT_EQ(animator.GetInteger("State"), 3);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.0f);
}

TEST(AnimationControllerTest, WithoutAnAnimatorItSaysSo) {
    engine::LogCapture logs;
    engine::World world;
    world.CreateObject("Sample").AddComponent<TestAnimation>();
    world.Step(kFrame);
    EXPECT_TRUE(logs.Contains("Animator is null"));
    // A missing animator ends the check early, so the message about the count must not follow.
    EXPECT_FALSE(logs.Contains("Animator parameter count is not equal to enum"));
}

}  // namespace
