/*
 * Covers the life of single tweens: how they ease, delay, loop and write their values, and how
 * they are paused, completed and killed through a handle, an id or a target. Most tests create
 * tweens on the fixture's transform, step the world and then compare the written value, the
 * callback counts and the state of the handles. The number of active tweens shows whether ended
 * tweens have given their records back. Several tests destroy objects or control tweens from
 * inside callbacks, where the order of writes, kills and record reuse matters most. Tests that
 * change the static time scale set it back to 1 before they end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace engine::test {
namespace {

// The end is compared exactly, with values that binary floats cannot hold precisely, so a small
// rounding error from interpolation would fail the test.
TEST_F(TweenTest, MoveReachesItsTargetExactlyAtItsDuration) {
    t.SetPosition({0.1f, 0.2f, 0.3f});
    const glm::vec3 to(1.7f, -2.3f, 0.9f);
    TweenHandle move = Tweens::Move(t, to, 1.0f);
    Run(0.5f);
    EXPECT_TRUE(move.IsPlaying());
    EXPECT_NE(t.position(), to);
    Run(0.5f);
    EXPECT_EQ(t.position(), to);
    EXPECT_FALSE(move.IsActive());  // completed and killed automatically
}

// At a quarter of the time OutQuad has reached 1 - 0.75 * 0.75 = 0.4375, well away from the linear
// 0.25. The second object keeps the two moves from writing to the same x.
TEST_F(TweenTest, DefaultEaseIsOutQuadAndSetEaseOverridesIt) {
    Tweens::LocalMoveX(t, 1.0f, 1.0f);
    SceneObject& other = world.CreateObject("other");
    Tweens::LocalMoveX(other.transform(), 1.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(t.localPosition().x, EaseValue(Ease::OutQuad, 0.25f), 1e-4f);
    EXPECT_NEAR(other.transform().localPosition().x, 0.25f, 1e-4f);
}

TEST_F(TweenTest, CustomCurveEasesTheTween) {
    Tweens::LocalMoveX(t, 1.0f, 1.0f).SetEase(Curve::EaseInOut());
    Run(0.25f);
    EXPECT_NEAR(t.localPosition().x, Curve::EaseInOut().Evaluate(0.25f), 1e-4f);
    // The y move starts 0.25 s after the x move, so the next run takes it to its own halfway
    // point, where the cube of 0.5 is 0.125.
    Tweens::LocalMoveY(t, 1.0f, 1.0f).SetEase([](float x) { return x * x * x; });
    Run(0.5f);
    EXPECT_NEAR(t.localPosition().y, 0.125f, 1e-4f);
}

// The start is read when the delay is over, by which time x is 4. Read at creation, it would be 0
// and the halfway value would be 5.
TEST_F(TweenTest, DelayWaitsAndReadsTheStartWhenItEnds) {
    Tweens::LocalMoveX(t, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_EQ(t.localPosition().x, 0.0f);
    t.SetLocalPosition({4.0f, 0.0f, 0.0f});  // moved while the tween waits
    Run(0.25f);
    Run(0.5f);
    EXPECT_NEAR(t.localPosition().x, 7.0f, 1e-3f);  // halfway from 4 to 10
    Run(0.5f);
    EXPECT_EQ(t.localPosition().x, 10.0f);
}

struct LoopCase {
    LoopType type;
    float atQuarterPastOne;  // 1.25 s into three rounds of 0 -> 1, 1 s each
    float atQuarterPastTwo;  // 2.25 s
    float atEnd;
};

// Incremental rounds build on each other, so three rounds of 0 to 1 end at 3. The third yoyo round
// runs forwards again and ends at 1. OnComplete belongs to the whole tween and runs once, not once
// per round.
TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    const LoopCase cases[] = {
        {LoopType::Restart, 0.25f, 0.25f, 1.0f},
        {LoopType::Yoyo, 0.75f, 0.25f, 1.0f},
        {LoopType::Incremental, 1.25f, 2.25f, 3.0f},
    };
    for (const LoopCase& c : cases) {
        SceneObject& object = world.CreateObject("looper");
        Transform& looper = object.transform();
        int completions = 0;
        Tweens::LocalMoveX(looper, 1.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(3, c.type)
            .OnComplete([&] { ++completions; });
        Run(1.25f);
        EXPECT_NEAR(looper.localPosition().x, c.atQuarterPastOne, 1e-3f) << int(c.type);
        Run(1.0f);
        EXPECT_NEAR(looper.localPosition().x, c.atQuarterPastTwo, 1e-3f) << int(c.type);
        Run(1.0f);
        EXPECT_EQ(looper.localPosition().x, c.atEnd) << int(c.type);
        EXPECT_EQ(completions, 1);
        world.Destroy(object);
    }
}

// Two rounds of 0.5 s end at 1 s. The run goes slightly further to show that x then stays at 0.
TEST_F(TweenTest, YoyoWithAnEvenCountEndsWhereItStarted) {
    Tweens::LocalMoveX(t, 1.0f, 0.5f).SetLoops(2, LoopType::Yoyo);
    Run(1.1f);
    EXPECT_EQ(t.localPosition().x, 0.0f);
}

struct KillCase {
    bool complete;
    float value;      // x after the kill
    int completions;  // OnComplete calls
};

// Both cases stop the tween halfway. A plain kill leaves x at 0.5, while a completing kill first
// moves it to 1 and runs OnComplete. OnKill runs once either way, and the tween with the other id
// plays on.
TEST_F(TweenTest, KillByIdWithAndWithoutCompleting) {
    for (const KillCase& c : {KillCase{false, 0.5f, 0}, KillCase{true, 1.0f, 1}}) {
        t.SetLocalPosition(glm::vec3(0.0f));
        int completions = 0;
        int kills = 0;
        TweenHandle a = Tweens::LocalMoveX(t, 1.0f, 1.0f)
                            .SetEase(Ease::Linear)
                            .SetId("fly")
                            .OnComplete([&] { ++completions; })
                            .OnKill([&] { ++kills; });
        TweenHandle other = Tweens::LocalMoveY(t, 1.0f, 1.0f).SetId("other");
        Run(0.5f);
        EXPECT_TRUE(Tweens::IsTweening("fly"));
        EXPECT_EQ(Tweens::Kill("fly", c.complete), 1);
        EXPECT_NEAR(t.localPosition().x, c.value, 1e-3f);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(a.IsActive());
        EXPECT_FALSE(Tweens::IsTweening("fly"));
        EXPECT_TRUE(other.IsActive());
        // The id no longer matches an active tween, so nothing is counted.
        EXPECT_EQ(Tweens::Kill("fly"), 0);
        // Keeps this tween from running on into the next case.
        other.Kill();
    }
}

// Completing writes the end value and frees the record at once, with no further frame needed. That
// is why the values and the active count can be checked straight after the calls.
TEST_F(TweenTest, CompleteByIdAndByTarget) {
    int completions = 0;
    Tweens::Scale(t, 2.0f, 1.0f).SetId("grow").OnComplete([&] { ++completions; });
    SceneObject& other = world.CreateObject("other");
    Tweens::LocalMoveX(other.transform(), 3.0f, 1.0f).OnComplete([&] { ++completions; });
    Run(0.1f);
    EXPECT_EQ(Tweens::Complete("grow"), 1);
    EXPECT_EQ(t.localScale(), glm::vec3(2.0f));
    EXPECT_EQ(Tweens::Complete(other.transform()), 1);
    EXPECT_EQ(other.transform().localPosition().x, 3.0f);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(manager().activeCount(), 0u);
}

// Controls by target find a target's tweens through its own list: that list must follow
// tweens that end, records reused for other targets, a changed target, and callbacks that
// control the same target again.
TEST_F(TweenTest, ControlByTargetReachesExactlyThatTargetsLiveTweensInCreationOrder) {
    SceneObject& other = world.CreateObject("other");
    std::vector<int> order;
    for (int round = 0; round < 3; ++round) {
        Tweens::LocalMoveX(other.transform(), 1.0f, 0.05f);  // ends soon; its record is reused
        Tweens::Scale(t, 2.0f, 1.0f).OnKill([&order] { order.push_back(1); });
        Run(0.1f);
        // This tween may take the record that the short one gave back, which was handed out before
        // the scale's. The expected order of 1, 2 therefore follows creation, not the place of the
        // records.
        Tweens::LocalMoveY(t, 1.0f, 1.0f).OnKill([&order] { order.push_back(2); });
        EXPECT_EQ(Tweens::Kill(t), 2) << round;
        EXPECT_EQ(order, (std::vector<int>{1, 2})) << round;
        order.clear();
        EXPECT_FALSE(Tweens::IsTweening(t)) << round;
    }
    TweenHandle moved = Tweens::LocalMoveZ(t, 1.0f, 1.0f);
    // The tween still writes to the transform of t, but it is now found only through its new
    // target.
    moved.SetTarget(&other);
    EXPECT_FALSE(Tweens::IsTweening(t));
    EXPECT_TRUE(Tweens::IsTweening(other));
    // A kill callback that kills the same target again reaches nothing twice.
    Tweens::LocalMoveX(other.transform(), 2.0f, 1.0f).SetTarget(&other).OnKill([&other] {
        Tweens::Kill(other);
    });
    // Counts the retargeted tween and the one with the callback; the nested kill neither adds to
    // the count nor takes from it.
    EXPECT_EQ(Tweens::Kill(other), 2);
    EXPECT_EQ(manager().activeCount(), 0u);
}

// A yoyo stopped in a backward round is heading for 0, yet completing it lands on the tween's end
// value of 1. The frames that follow show that no further round begins.
TEST_F(TweenTest, CompletingAnEndlessLoopEndsIt) {
    int completions = 0;
    TweenHandle spin =
        Tweens::LocalMoveX(t, 1.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
            ++completions;
        });
    Run(1.5f);  // in a backward round
    spin.Complete();
    EXPECT_EQ(t.localPosition().x, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(spin.IsActive());
    Run(0.5f);
    EXPECT_EQ(t.localPosition().x, 1.0f);
}

// Without automatic killing, a finished tween keeps its record, so its handle stays active until
// Kill is called. It no longer counts as tweening its target, and its elapsed time stops at the
// 0.5 s duration although 1 s has passed.
TEST_F(TweenTest, KeptCompletedTweensStayInspectableUntilKilled) {
    TweenHandle move = Tweens::LocalMoveX(t, 1.0f, 0.5f).SetAutoKill(false);
    Run(1.0f);
    EXPECT_TRUE(move.IsActive());
    EXPECT_TRUE(move.IsComplete());
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_NEAR(move.Elapsed(), 0.5f, 1e-6f);
    EXPECT_FALSE(Tweens::IsTweening(t));
    move.Kill();
    EXPECT_FALSE(move.IsActive());
}

// Only time spent playing moves the tween: 0.25 + 0.25 + 0.5 s adds up to its 1 s duration,
// however long the pauses are. The three ways of control, by handle, by id and by target, act on
// the same tween.
TEST_F(TweenTest, PauseAndPlay) {
    TweenHandle move = Tweens::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear).SetId("m");
    Run(0.25f);
    move.Pause();
    EXPECT_FALSE(move.IsPlaying());
    Run(0.5f);
    EXPECT_NEAR(t.localPosition().x, 0.25f, 1e-3f);
    EXPECT_EQ(Tweens::Play("m"), 1);
    Run(0.25f);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
    EXPECT_EQ(Tweens::Pause(t), 1);
    Run(0.25f);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
    move.Play();
    Run(0.5f);
    EXPECT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsStopped) {
    SceneObject& other = world.CreateObject("other");
    Tweens::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    // Setting this flag makes the tween advance in real time, so a time scale of 0 does not hold
    // it up.
    Tweens::LocalMoveX(other.transform(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Run(0.5f);
    EXPECT_EQ(t.localPosition().x, 0.0f);
    EXPECT_NEAR(other.transform().localPosition().x, 0.5f, 1e-3f);
    // The time scale is static and outlives the test, so a scale left at 0 would stop the scaled
    // tweens of whatever runs next.
    Time::SetTimeScale(1.0f);
}

// At twice the speed, a 1 s move is over in 0.5 s. In a game slowed to 0.5 the same factor cancels
// out, 0.5 * 2 = 1, and the y move is halfway after 0.5 s of real time.
TEST_F(TweenTest, PerTweenTimeScale) {
    int completions = 0;
    Tweens::LocalMoveX(t, 1.0f, 1.0f).SetTimeScale(2.0f).OnComplete([&] { ++completions; });
    Run(0.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(t.localPosition().x, 1.0f);
    // A tween that keeps real-time pace in a slowed game: 1 / timeScale.
    Time::SetTimeScale(0.5f);
    Tweens::LocalMoveY(t, 1.0f, 1.0f).SetTimeScale(2.0f).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-3f);
    Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    t.SetLocalPosition({1.0f, 0.0f, 0.0f});
    // A relative end is added to the start: 1 + 2 = 3.
    Tweens::LocalMoveX(t, 2.0f, 0.5f).SetRelative();
    Run(0.5f);
    EXPECT_EQ(t.localPosition().x, 3.0f);

    // From swaps the ends: y jumps to 5 and runs back to the 0 it had before. One frame in, it has
    // come down by 5 / 60, about 0.08, which the tolerance of 0.1 allows for.
    Tweens::LocalMoveY(t, 5.0f, 1.0f).From().SetEase(Ease::Linear);
    world.Step(kFrame);
    EXPECT_NEAR(t.localPosition().y, 5.0f, 0.1f);
    Run(1.0f);
    EXPECT_EQ(t.localPosition().y, 0.0f);
}

// Both moves run in the same frames on one position, so each may write only its own axis; writing
// the whole vector would undo the other move and could shift x.
TEST_F(TweenTest, PerAxisMovesLeaveTheOtherAxesFree) {
    t.SetPosition({1.0f, 2.0f, 3.0f});
    Tweens::MoveY(t, -5.0f, 0.5f);
    Tweens::MoveZ(t, 40.0f, 0.5f);
    Run(0.5f);
    EXPECT_EQ(t.position(), glm::vec3(1.0f, -5.0f, 40.0f));
}

// Both tweens write x in each frame, and the one created later writes last. It starts from about
// 0.017, left by the other's first step, so its halfway point is about 1.008, just inside the
// tolerance. The first tween alone would be at 0.5.
TEST_F(TweenTest, LaterTweensWinOnTheSameProperty) {
    Tweens::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::LocalMoveX(t, 2.0f, 1.0f).SetEase(Ease::Linear);
    Run(0.5f);
    // The second tween's halfway point (it started from the first one's first step).
    EXPECT_NEAR(t.localPosition().x, 1.0f, 0.01f);
    Run(0.5f);
    EXPECT_EQ(t.localPosition().x, 2.0f);
}

// Each tween reads its start through the getter and hands every new value to the setter, so the
// locals captured here have to live as long as the tweens run. The values differ in kind: integers
// are rounded, and the quaternion turns at an even rate, which makes a quarter of 90 degrees 22.5.
TEST_F(TweenTest, ValueTweensOfEveryType) {
    struct Values {
        float f = 0.0f;
        int i = 0;
        glm::vec2 v2{0.0f};
        glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
        glm::quat q{1.0f, 0.0f, 0.0f, 0.0f};
    } v;
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    Tweens::To([&] { return v.f; }, [&](float x) { v.f = x; }, 2.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return v.i; }, [&](int x) { v.i = x; }, 10, 1.0f).SetEase(Ease::Linear);
    Tweens::To([&] { return v.v2; }, [&](glm::vec2 x) { v.v2 = x; }, glm::vec2(4.0f, -4.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return v.colour; }, [&](glm::vec4 c) { v.colour = c; },
               glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return v.q; }, [&](glm::quat q) { v.q = q; }, turned, 1.0f)
        .SetEase(Ease::Linear);
    std::vector<float> seen;
    Tweens::Float(1.0f, 0.0f, 1.0f, [&](float x) { seen.push_back(x); }).SetEase(Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(v.f, 0.5f, 1e-3f);
    EXPECT_EQ(v.i, 3);  // 2.5 rounds to the nearest
    EXPECT_NEAR(v.v2.x, 1.0f, 1e-3f);
    EXPECT_NEAR(v.colour.a, 0.75f, 1e-3f);
    EXPECT_EQ(v.colour.r, 1.0f);
    EXPECT_NEAR(glm::degrees(glm::angle(v.q)), 22.5f, 0.1f);
    Run(0.75f);
    EXPECT_EQ(v.f, 2.0f);
    EXPECT_EQ(v.i, 10);
    EXPECT_EQ(v.v2, glm::vec2(4.0f, -4.0f));
    EXPECT_EQ(v.colour.a, 0.0f);
    EXPECT_NEAR(glm::degrees(glm::angle(v.q)), 90.0f, 0.01f);
    ASSERT_FALSE(seen.empty());
    // The first value handed out belongs to the end of the first frame, 1 - 1/60; the starting
    // value itself is not sent.
    EXPECT_NEAR(seen.front(), 1.0f - kFrame, 1e-4f);
    EXPECT_EQ(seen.back(), 0.0f);
}

// Frames spent in the delay write nothing and so do not count. The second run ends at 1 s, past
// the tween's end at 0.75 s, and the tolerance of one covers rounding at the edges of the delay.
TEST_F(TweenTest, OnUpdateRunsEveryFrameTheTweenWrites) {
    int updates = 0;
    Tweens::LocalMoveX(t, 1.0f, 0.5f).SetDelay(0.25f).OnUpdate([&] { ++updates; });
    Run(0.2f);
    EXPECT_EQ(updates, 0);
    Run(0.8f);
    // 0.5 s of frames after the delay, plus the frame in which the delay ran out.
    EXPECT_NEAR(updates, 30, 1);
}

// A component whose destruction the tweens must notice.
class Image final : public Component {
public:
    float alpha = 1.0f;
};

// The getter and setter hold a bare pointer to the component. Passing that component as the target
// ties the tween's life to it, so neither lambda is called once it is gone. Dying this way is
// silent: no completion, kill or update callback runs.
TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithoutWriting) {
    SceneObject& object = world.CreateObject("icon");
    Image* image = &object.AddComponent<Image>();
    int writes = 0;
    int callbacks = 0;
    TweenHandle fade = Tweens::To([image] { return image->alpha; },
                                  [image, &writes](float a) {
                                      image->alpha = a;
                                      ++writes;
                                  },
                                  0.0f, 1.0f, image)
                           .OnComplete([&] { ++callbacks; })
                           .OnKill([&] { ++callbacks; })
                           .OnUpdate([&] { ++callbacks; });
    TweenHandle move = Tweens::LocalMove(object.transform(), glm::vec3(5.0f), 1.0f);
    Run(0.25f);
    EXPECT_GT(writes, 0);
    world.Destroy(object);
    world.Step(kFrame);  // the object lives to the end of this frame
    // Counted after the destroying frame, in which the tween can still have written, so that only
    // later writes would show.
    const int writesBefore = writes;
    const int callbacksBefore = callbacks;
    Run(0.25f);
    EXPECT_EQ(writes, writesBefore);
    EXPECT_EQ(callbacks, callbacksBefore);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(manager().activeCount(), 0u);
}

// Tweens die when their object does, not when they next look: a tween still waiting out
// its delay is gone as soon as the destroying frame ends, and its record is free.
TEST_F(TweenTest, TweensDieWithTheirObjectEvenWhileTheyWait) {
    // With a delay of 5 s and only two frames stepped, neither doomed tween gets as far as
    // writing. Only the tween on the fixture's own transform is left in the active count.
    SceneObject& object = world.CreateObject("icon");
    Image* image = &object.AddComponent<Image>();
    int kills = 0;
    TweenHandle fade = Tweens::To([image] { return image->alpha; },
                                  [image](float a) { image->alpha = a; }, 0.0f, 1.0f, image)
                           .SetDelay(5.0f)
                           .OnKill([&] { ++kills; });
    TweenHandle move = Tweens::LocalMove(object.transform(), glm::vec3(5.0f), 1.0f).SetDelay(5.0f);
    TweenHandle kept = Tweens::LocalMoveX(t, 1.0f, 1.0f);
    world.Step(kFrame);
    world.Destroy(object);
    world.Step(kFrame);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(kills, 0);  // silently
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(manager().activeCount(), 1u);
}

// A transform tween aimed at another target still writes its transform: it dies with
// either of them, and never writes through a transform that is gone.
TEST_F(TweenTest, ATweenDiesWithItsTargetAndWithTheTransformItWrites) {
    SceneObject& writtenObject = world.CreateObject("written");
    SceneObject& targetObject = world.CreateObject("target");
    TweenHandle writesGone =
        Tweens::LocalMoveX(writtenObject.transform(), 1.0f, 1.0f).SetTarget(&t);
    TweenHandle targetGone = Tweens::LocalMoveY(t, 1.0f, 1.0f).SetTarget(&targetObject);
    Run(0.25f);
    world.Destroy(writtenObject);
    world.Destroy(targetObject);
    world.Step(kFrame);  // the objects live to the end of this frame
    // Both objects are gone by now, so y must keep this value even though its own transform still
    // exists.
    const float y = t.localPosition().y;
    EXPECT_GT(y, 0.0f);
    Run(0.5f);
    EXPECT_FALSE(writesGone.IsActive());
    EXPECT_FALSE(targetGone.IsActive());
    EXPECT_EQ(t.localPosition().y, y);
    // The first tween had t as its target. It died with the transform it was writing, so it must
    // also be gone from the list of t.
    EXPECT_EQ(Tweens::Kill(t), 0);
    EXPECT_EQ(manager().activeCount(), 0u);
}

// A step whose transform is destroyed drops out; the sequence and its other steps play on.
TEST_F(TweenTest, AStepWhoseTransformIsDestroyedDropsOutOfItsSequence) {
    SceneObject& other = world.CreateObject("other");
    int completions = 0;
    engine::Sequence sequence = Tweens::Sequence();
    sequence.Append(Tweens::LocalMoveX(other.transform(), 1.0f, 0.5f))
        .Join(Tweens::LocalMoveX(t, 1.0f, 0.5f))
        .Append(Tweens::LocalMoveY(t, 1.0f, 0.5f))
        .OnComplete([&] { ++completions; });
    Run(0.25f);
    world.Destroy(other);
    Run(1.0f);
    EXPECT_EQ(t.localPosition(), glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(manager().activeCount(), 0u);
}

TEST_F(TweenTest, ATweenWithoutTargetNeedsNone) {
    float value = 0.0f;
    // No target is given, so nothing but its own end or a kill stops this tween, and the captured
    // local has to outlive it.
    Tweens::Float(0.0f, 1.0f, 0.5f, [&](float x) { value = x; });
    Run(0.5f);
    EXPECT_EQ(value, 1.0f);
}

// Once killed, a handle must not reach the tween that now uses its old record. If the calls on the
// first handle got through, the second tween would be killed or held back by 5 s, and y would not
// arrive at 1.
TEST_F(TweenTest, StaleHandlesAreInert) {
    TweenHandle first = Tweens::LocalMoveX(t, 1.0f, 1.0f);
    first.Kill();
    world.Step(kFrame);  // the record is reused from here on
    TweenHandle second = Tweens::LocalMoveY(t, 1.0f, 1.0f);
    EXPECT_FALSE(first.IsActive());
    first.Kill();
    first.SetLoops(-1).SetDelay(5.0f);
    EXPECT_TRUE(second.IsActive());
    Run(1.0f);
    EXPECT_EQ(t.localPosition().y, 1.0f);
    EXPECT_EQ(t.localPosition().x, 0.0f);
    EXPECT_FALSE(TweenHandle().IsActive());
}

// Callbacks change the set of tweens while the manager is going through it. The handles are
// declared before the tweens because the callbacks use them; they are filled in by the time the
// first frame runs a callback.
TEST_F(TweenTest, CallbacksMayCreateAndKillTweensDuringTheUpdate) {
    SceneObject& other = world.CreateObject("other");
    TweenHandle victim = Tweens::LocalMoveX(other.transform(), 1.0f, 1.0f).SetId("victim");
    TweenHandle self;
    int selfUpdates = 0;
    self = Tweens::LocalMoveZ(t, 1.0f, 1.0f).OnUpdate([&] {
        ++selfUpdates;
        self.Kill();  // kills itself from its own callback
    });
    TweenHandle follow;
    Tweens::LocalMoveY(t, 1.0f, 0.1f).OnComplete([&] {
        Tweens::Kill("victim");
        follow = Tweens::LocalMoveY(t, 0.0f, 0.1f);
    });
    // Six frames, the last of which completes the y move; the follow-up tween created there is
    // still running when the handles are checked.
    Run(0.1f);
    EXPECT_EQ(selfUpdates, 1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(victim.IsActive());
    EXPECT_TRUE(follow.IsActive());
    Run(0.2f);
    EXPECT_EQ(t.localPosition().y, 0.0f);
}

// The completion happens in the middle of the tween's own update. It must write the end value and
// run OnComplete exactly once, without the interrupted update finishing the tween again.
TEST_F(TweenTest, ATweenMayCompleteItselfFromItsOwnUpdate) {
    int completions = 0;
    TweenHandle move;
    move = Tweens::LocalMoveX(t, 1.0f, 1.0f)
               .SetId("self")
               .OnUpdate([&] { Tweens::Complete("self"); })
               .OnComplete([&] { ++completions; });
    world.Step(kFrame);
    EXPECT_EQ(t.localPosition().x, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, KillAndCompleteAll) {
    int completions = 0;
    for (int i = 0; i < 5; ++i) {
        Tweens::LocalMoveX(t, float(i), 1.0f).OnComplete([&] { ++completions; });
    }
    Tweens::LocalMoveY(t, 1.0f, 1.0f).SetLoops(-1);
    // The endless tween is counted and ended as well, but it has no callback, so there are six
    // tweens and five completions.
    EXPECT_EQ(Tweens::CompleteAll(), 6);
    EXPECT_EQ(completions, 5);
    EXPECT_EQ(manager().activeCount(), 0u);
    Tweens::LocalMoveX(t, 1.0f, 1.0f).OnComplete([&] { ++completions; });
    // Killing runs no completion, so the count stays at 5.
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(completions, 5);
}

// A duration of 0.01 s is shorter than a frame, so a single step ends all 100 tweens. The count
// has to return to zero within that same step, and repeating the round shows that nothing is
// carried over.
TEST_F(TweenTest, FinishedTweensFreeTheirRecordsForReuse) {
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 100; ++i) {
            Tweens::LocalMoveX(t, float(i), 0.01f);
        }
        EXPECT_EQ(manager().activeCount(), 100u);
        world.Step(kFrame);
        EXPECT_EQ(manager().activeCount(), 0u);
    }
}

}  // namespace
}  // namespace engine::test
