/*
 * Checks the tweens that act on a transform's position, rotation and scale: jumps, rotations,
 * punches, shakes and paths. A test sets a starting pose, creates the tween and steps the world,
 * then compares the pose at times where the result is easy to work out. Values on the way are
 * compared with a tolerance, while end positions and scales are mostly compared exactly, because a
 * tween has to land on its target without rounding drift. Extremes are gathered frame by frame, so
 * they show only what a frame happened to sample.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/core/Random.h"

namespace engine::test {
namespace {

// The start and the target are both at height 1, so the arc alone lifts the object, by 3 at the
// halfway point.
TEST_F(TweenTest, JumpPeaksAtItsPowerHalfwayAndLandsOnTheTarget) {
    t.SetPosition({0.0f, 1.0f, 0.0f});
    Tweens::Jump(t, {2.0f, 1.0f, 4.0f}, 3.0f, 1, 1.0f).SetEase(Ease::Linear);
    float highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        world.Step(kFrame);
        highest = std::max(highest, t.position().y);
        // The thirtieth step, which is 0.5 s into the jump.
        if (i == 29) {
            EXPECT_NEAR(t.position().y, 4.0f, 1e-3f);  // 1 + jump power
            EXPECT_NEAR(t.position().x, 1.0f, 1e-3f);
        }
    }
    EXPECT_NEAR(highest, 4.0f, 1e-3f);
    EXPECT_EQ(t.position(), glm::vec3(2.0f, 1.0f, 4.0f));
}

// Two hops in 1 s last 0.5 s each, with peaks at 0.25 and 0.75 s and a landing at 0.5 s.
TEST_F(TweenTest, JumpsSplitTheDurationIntoHops) {
    Tweens::LocalJump(t, {4.0f, 0.0f, 0.0f}, 1.0f, 2, 1.0f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(t.localPosition().y, 1.0f, 1e-3f);
    Run(0.25f);
    EXPECT_NEAR(t.localPosition().y, 0.0f, 1e-3f);  // landed between the hops
    Run(0.25f);
    EXPECT_NEAR(t.localPosition().y, 1.0f, 1e-3f);
}

// The value is reached only through its getter and setter. A negative power turns the hop into a
// dip, here to -100 halfway, before y returns to 0.
TEST_F(TweenTest, JumpOfAValueHopsAlongItsY) {
    glm::vec2 dot(0.0f, 0.0f);
    Tweens::ToJump([&] { return dot; }, [&](glm::vec2 v) { dot = v; }, glm::vec2(50.0f, 0.0f),
                   -100.0f, 1, 1.0f)
        .SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(dot.y, -100.0f, 0.1f);  // a dip
    Run(0.5f);
    EXPECT_EQ(dot, glm::vec2(50.0f, 0.0f));
}

struct RotateCase {
    RotateMode mode;
    float halfway;  // the local z euler angle halfway from 0 to 350
};

// Going from 0 to 350, the short way is 10 degrees backwards, so halfway is -5, read back as 355.
// The long way passes 175. Both end at the same angle, so only the halfway value tells the modes
// apart.
TEST_F(TweenTest, RotationFastTakesTheShortWayBeyond360TheLongWay) {
    for (const RotateCase& c :
         {RotateCase{RotateMode::Fast, 355.0f}, RotateCase{RotateMode::FastBeyond360, 175.0f}}) {
        // Both cases have to start from 0, and the previous one left the angle at 350.
        t.SetLocalEulerAngles(glm::vec3(0.0f));
        Tweens::LocalRotate(t, {0.0f, 0.0f, 350.0f}, 1.0f, c.mode).SetEase(Ease::Linear);
        Run(0.5f);
        EXPECT_NEAR(t.localEulerAngles().z, c.halfway, 0.05f) << int(c.mode);
        Run(0.5f);
        EXPECT_NEAR(t.localEulerAngles().z, 350.0f, 0.01f) << int(c.mode);
    }
}

// The target is a world angle: with the parent turned by 90 degrees, a world yaw of 180 leaves 90
// for the local rotation.
TEST_F(TweenTest, WorldRotationUnderARotatedParent) {
    SceneObject& parent = world.CreateObject("parent");
    parent.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    t.SetParent(&parent.transform(), false);
    Tweens::Rotate(t, {0.0f, 180.0f, 0.0f}, 0.5f);
    Run(0.5f);
    EXPECT_NEAR(t.eulerAngles().y, 180.0f, 0.01f);
    EXPECT_NEAR(t.localEulerAngles().y, 90.0f, 0.01f);
}

// Every round adds a full turn. After 2.25 s the angle is 810 degrees, which reads as 90, and
// after 2.75 s it is 990, which reads as 270. The mode matters: by the short way, a turn of 360
// degrees would be no turn at all.
TEST_F(TweenTest, IncrementalSpinKeepsTurning) {
    Tweens::LocalRotate(t, {0.0f, 0.0f, 360.0f}, 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Run(0.25f);
    EXPECT_NEAR(t.localEulerAngles().z, 90.0f, 0.05f);
    Run(2.0f);
    EXPECT_NEAR(t.localEulerAngles().z, 90.0f, 0.05f);
    Run(0.5f);
    EXPECT_NEAR(t.localEulerAngles().z, 270.0f, 0.05f);
}

// The end is 90 - 90 = 0; taken as an absolute angle, -90 would read as 270.
TEST_F(TweenTest, RelativeRotationTurnsFurther) {
    t.SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    Tweens::LocalRotate(t, {0.0f, 0.0f, -90.0f}, 0.5f).SetRelative();
    Run(0.5f);
    EXPECT_NEAR(t.localEulerAngles().z, 0.0f, 0.01f);
}

// Each tween finishes before the next one starts, so the last one changes only y and must keep the
// 1 and 3 written before it.
TEST_F(TweenTest, ScalesUniformAndPerAxis) {
    Tweens::Scale(t, 0.0f, 0.5f);
    Run(0.5f);
    EXPECT_EQ(t.localScale(), glm::vec3(0.0f));
    Tweens::Scale(t, glm::vec3(1.0f, 2.0f, 3.0f), 0.5f);
    Run(0.5f);
    Tweens::ScaleY(t, 0.1f, 0.5f);
    Run(0.5f);
    EXPECT_EQ(t.localScale(), glm::vec3(1.0f, 0.1f, 3.0f));
}

TEST_F(TweenTest, PunchSwingsAndReturnsToTheStart) {
    t.SetLocalScale(glm::vec3(1.0f));
    Tweens::PunchScale(t, glm::vec3(0.9f), 0.2f, 2, 0.5f).SetEase(Ease::Linear);
    float largest = 1.0f;
    float smallest = 1.0f;
    // Twelve frames make up the whole 0.2 s of the punch.
    for (int i = 0; i < 12; ++i) {
        world.Step(kFrame);
        largest = std::max(largest, t.localScale().x);
        smallest = std::min(smallest, t.localScale().x);
    }
    // The limit is below 1.9 because the frames need not hit the peak of the swing.
    EXPECT_GT(largest, 1.6f);   // out towards 1.9
    EXPECT_LT(smallest, 1.0f);  // a backward swing, damped by the elasticity
    EXPECT_GT(smallest, 0.7f);
    EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
}

// Two punches share the transform, one on its rotation and one on its position, and neither may
// disturb the other. Halfway through, the position must differ from its start, or the final check
// would also pass for a punch that did nothing.
TEST_F(TweenTest, PunchRotationAndPositionEndWhereTheyStarted) {
    t.SetLocalPosition({1.0f, 2.0f, 3.0f});
    t.SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
    Tweens::PunchRotation(t, {0.0f, 0.0f, 10.0f}, 0.4f, 10, 1.0f);
    Tweens::PunchPosition(t, {0.0f, 1.0f, 0.0f}, 0.4f);
    Run(0.2f);
    EXPECT_NE(t.localPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    Run(0.2f);
    EXPECT_EQ(t.localPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_NEAR(t.localEulerAngles().y, 30.0f, 1e-3f);
    EXPECT_NEAR(t.localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndSettles) {
    // A fixed seed gives the same shake in every run.
    Random::InitState(7);
    t.SetLocalPosition({5.0f, 0.0f, 0.0f});
    Tweens::ShakePosition(t, 0.5f, glm::vec3(1.0f, 1.0f, 0.0f), 20, 90.0f);
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        world.Step(kFrame);
        const glm::vec3 offset = t.localPosition() - glm::vec3(5.0f, 0.0f, 0.0f);
        moved = moved || glm::length(offset) > 0.1f;
        // The small margin allows for rounding. Strength on z is zero, so that axis must not move
        // at all.
        EXPECT_LE(std::abs(offset.x), 1.0f + 1e-4f);
        EXPECT_EQ(offset.z, 0.0f);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(t.localPosition(), glm::vec3(5.0f, 0.0f, 0.0f));
}

// The path starts at the transform's own position, so its two legs are 2 units long in total and
// take 2 s. At 1.5 s the object is half a unit up the second leg.
TEST_F(TweenTest, LocalPathTravelsAtAnEvenSpeed) {
    const std::vector<glm::vec3> points = {{1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}};
    Tweens::LocalPath(t, points, 2.0f).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(glm::distance(t.localPosition(), glm::vec3(0.5f, 0.0f, 0.0f)), 0.0f, 1e-3f);
    Run(1.0f);
    EXPECT_NEAR(glm::distance(t.localPosition(), glm::vec3(1.0f, 0.5f, 0.0f)), 0.0f, 1e-3f);
    Run(0.5f);
    EXPECT_EQ(t.localPosition(), glm::vec3(1.0f, 1.0f, 0.0f));
}

// The position is seen once per frame and may step over the waypoint, so the test asks only that
// some frame comes within 0.05 of it. The last point must be hit exactly.
TEST_F(TweenTest, SmoothPathPassesThroughItsWaypoints) {
    const std::vector<glm::vec3> points = {{1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}};
    Tweens::LocalPath(t, points, 1.0f, PathType::CatmullRom).SetEase(Ease::Linear);
    float closest = 10.0f;
    for (int i = 0; i < 60; ++i) {
        world.Step(kFrame);
        closest = std::min(closest, glm::distance(t.localPosition(), points[0]));
    }
    EXPECT_LT(closest, 0.05f);
    EXPECT_EQ(t.localPosition(), points[1]);
}

}  // namespace
}  // namespace engine::test
