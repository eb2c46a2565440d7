/*
 * Checks that a routine awaiting a tween sleeps while the tween runs and resumes once it has
 * ended, whether by completing, by being killed or by losing its target. A test stores the tween
 * in the waiting component before it starts the routine, because the routine reads that member
 * when it reaches its await.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace engine::test {
namespace {

// Waits on a tween and notes the frame in which it resumed.
class Waiter final : public Component {
public:
    TweenHandle tween;
    // Stays at -1 until the routine has resumed.
    int64_t resumedAt = -1;

    Routine Wait() {
        co_await tween;
        resumedAt = Time::frameCount();
    }
};

class TweenRoutineTest : public TweenTest {
protected:
    // The base fixture builds the box first, so the component can be added here.
    Waiter& waiter = box.AddComponent<Waiter>();
};

TEST_F(TweenRoutineTest, ResumesWhenTheTweenCompletes) {
    waiter.tween = Tweens::LocalMoveX(t, 1.0f, 0.5f);
    waiter.StartRoutine(waiter.Wait());
    // 27 frames of the tween's 30; the six after these carry it past its end.
    Run(0.45f);
    EXPECT_EQ(waiter.resumedAt, -1);
    Run(0.1f);
    EXPECT_GT(waiter.resumedAt, 0);
    EXPECT_EQ(t.localPosition().x, 1.0f);
}

TEST_F(TweenRoutineTest, ResumesWhenTheTweenIsKilled) {
    waiter.tween = Tweens::LocalMoveX(t, 1.0f, 10.0f).SetLoops(-1).SetId("forever");
    waiter.StartRoutine(waiter.Wait());
    Run(0.5f);
    EXPECT_EQ(waiter.resumedAt, -1);
    Tweens::Kill("forever");
    world.Step(kFrame);
    EXPECT_EQ(waiter.resumedAt, Time::frameCount());
}

// A destroyed target ends the tween without a completion, yet the routine must not be left
// waiting.
TEST_F(TweenRoutineTest, ResumesWhenItsTargetIsDestroyed) {
    SceneObject& other = world.CreateObject("other");
    waiter.tween = Tweens::LocalMoveX(other.transform(), 1.0f, 10.0f);
    waiter.StartRoutine(waiter.Wait());
    world.Destroy(other);
    Run(0.1f);
    EXPECT_GT(waiter.resumedAt, 0);
}

// No frame is stepped between StartRoutine and the check, so the routine has to run straight
// through its await.
TEST_F(TweenRoutineTest, AnEndedTweenDoesNotWait) {
    waiter.tween = Tweens::LocalMoveX(t, 1.0f, 1.0f);
    waiter.tween.Kill();
    waiter.StartRoutine(waiter.Wait());
    EXPECT_EQ(waiter.resumedAt, Time::frameCount());

    TweenHandle kept = Tweens::LocalMoveY(t, 1.0f, 0.1f).SetAutoKill(false);
    Run(0.2f);
    waiter.tween = kept;
    waiter.resumedAt = -1;
    waiter.StartRoutine(waiter.Wait());
    EXPECT_EQ(waiter.resumedAt, Time::frameCount());  // complete counts as ended
}

// The trailing interval counts: the move is over at 0.25 s, but the sequence lasts 0.5 s.
TEST_F(TweenRoutineTest, WaitsForASequence) {
    engine::Sequence sequence = Tweens::Sequence();
    sequence.Append(Tweens::LocalMoveX(t, 1.0f, 0.25f)).AppendInterval(0.25f);
    waiter.tween = sequence;
    waiter.StartRoutine(waiter.Wait());
    Run(0.4f);
    EXPECT_EQ(waiter.resumedAt, -1);
    Run(0.2f);
    EXPECT_GT(waiter.resumedAt, 0);
}

}  // namespace
}  // namespace engine::test
