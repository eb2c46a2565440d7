// The character's procedural pose and the small idle motions of models, driven the way game
// code drives them: through the animator's parameters and triggers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/scenes/level/CharacterPose.h"
#include "game/scenes/level/Models.h"

namespace {

namespace Models = Main::Scripts::Models;
using Mode = Models::CharacterPose::Mode;

// Builds one character in an empty world and steps it at 60 frames a second. Tests set animator
// parameters, run some frames and then read the joints' rotations or the pose's mode, so they
// check the result on the rig and not the animator's own state.
class CharacterPoseTest : public ::testing::Test {
protected:
    CharacterPoseTest() : parts(Models::AddCharacter(world.CreateObject("player"))) {
        pose = parts.figure->GetComponent<Models::CharacterPose>();
    }

    void Run(float seconds) {
        // Rounded, not truncated, so that a product falling just short of a whole number does not
        // lose a frame: 0.1 seconds is 6 frames.
        for (int i = 0; i < static_cast<int>(std::round(seconds * 60.0f)); ++i) {
            world.Step(1.0f / 60.0f);
        }
    }
    // Where a limb that hangs straight down at rest points now, in its parent's space.
    static glm::vec3 Pointing(const engine::Ref<engine::Transform>& joint) {
        // No rotation gives (0, -1, 0), and a quarter turn forward gives (0, 0, 1). A y near -1
        // therefore means hanging, and a z near 1 means held out in front.
        return joint->localRotation() * glm::vec3(0.0f, -1.0f, 0.0f);
    }
    // The widest swing of the left leg forward or back over a second, in degrees.
    float LegSwing() {
        float widest = 0.0f;
        // Measuring steps the world itself, so each call also moves the pose on by a second.
        for (int i = 0; i < 60; ++i) {
            world.Step(1.0f / 60.0f);
            const glm::vec3 leg = Pointing(pose->rig.leftLeg);
            // Measured from straight down: a leg pointing at (0, -0.87, 0.5) is at 30 degrees. The
            // absolute value makes a backward swing count as much as a forward one.
            widest = std::max(widest, std::abs(glm::degrees(std::atan2(leg.z, -leg.y))));
        }
        return widest;
    }

    // Must stay declared before parts, because members are initialised in this order and parts is
    // built from an object of this world.
    engine::World world;
    Models::CharacterParts parts;
    Models::CharacterPose* pose = nullptr;
};

TEST_F(CharacterPoseTest, SpeedBlendsStandingIntoWalking) {
    // Gives the blend time to settle before the swing is measured; the same goes for the runs
    // after each change of speed.
    Run(0.5f);
    EXPECT_LT(LegSwing(), 2.0f);
    parts.animator->SetFloat("Speed", 1.0f);
    Run(0.5f);
    EXPECT_GT(LegSwing(), 20.0f);
    parts.animator->SetFloat("Speed", 0.0f);
    Run(1.0f);
    EXPECT_LT(LegSwing(), 2.0f);
}

TEST_F(CharacterPoseTest, TriggersSwitchThePoseAndShortOnesHandBack) {
    struct Case {
        const char* trigger;
        Mode during;
        Mode afterASecond;
    };
    // The cases run in this order on one figure, so each starts from the pose the one before left.
    // That makes "idle" prove the way back from the bicycle, and "Jump" prove that it ends in
    // Ground although Run came before it.
    const std::vector<Case> cases = {
        {"bicycle", Mode::Bicycle, Mode::Bicycle},
        {"idle", Mode::Ground, Mode::Ground},
        {"hoverboard", Mode::Hoverboard, Mode::Hoverboard},
        {"roller", Mode::Roller, Mode::Roller},
        {"Parachute", Mode::Parachute, Mode::Parachute},
        {"Fall", Mode::Landing, Mode::Ground},
        {"Run", Mode::Run, Mode::Run},
        {"Jump", Mode::Jump, Mode::Ground},
        {"Drive", Mode::Drive, Mode::Drive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        parts.animator->SetTrigger(c.trigger);
        // The mode is read 0.1 seconds after the trigger and again at 1.1 seconds, by when a
        // landing or a jump must be over.
        Run(0.1f);
        EXPECT_EQ(pose->mode(), c.during);
        Run(1.0f);
        EXPECT_EQ(pose->mode(), c.afterASecond);
    }
}

TEST_F(CharacterPoseTest, TheMagnetHoldsTheRightArmUpWhileTheLeftOneSwings) {
    parts.animator->SetFloat("Speed", 1.0f);
    parts.animator->SetBool("MagnetExist", true);
    Run(0.5f);
    // A z above 0.9 is within about 26 degrees of straight ahead; a y below -0.7 is within about
    // 46 degrees of straight down.
    EXPECT_GT(Pointing(pose->rig.rightArm).z, 0.9f);  // held out forward
    EXPECT_LT(Pointing(pose->rig.leftArm).y, -0.7f);  // still swinging low
    parts.animator->SetBool("MagnetExist", false);
    Run(0.5f);
    EXPECT_LT(Pointing(pose->rig.rightArm).y, -0.7f);
}

TEST(ModelMotionTest, AGiftBoxRestsUntilItsAnimatorFiresIdle) {
    engine::World world;
    engine::SceneObject& gift = Models::AddGiftBox(world.CreateObject("gift"));
    // The idle motion scales this child and not the gift's root, so the scale is read here.
    engine::Transform& box = gift.transform().Find("Motion")->sceneObject().transform();
    const auto scaleAfter = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step(1.0f / 60.0f);
        }
        return box.localScale();
    };
    // Compared exactly: until the trigger fires, nothing may touch the scale, even slightly.
    EXPECT_EQ(scaleAfter(30), glm::vec3(1.0f));
    gift.GetComponent<engine::Animator>()->SetTrigger("Idle");
    EXPECT_NE(scaleAfter(10), glm::vec3(1.0f));
}

}  // namespace
