/*
 * Drives sequences through a world stepped one frame at a time, then checks where the steps have
 * put the transform, which callbacks have run and which handles are still active. Each test builds
 * its sequence before the first frame, because a sequence that already plays takes no more steps.
 * Callbacks write to locals captured by reference, so those locals have to outlive the sequence.
 * Most eases are linear and most times fall on whole 1/60 s frames, which lets the expected values
 * be worked out by hand.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenFixture.h"

namespace engine::test {
namespace {

// The x move and the joined scale share 0 to 1 s, the inserted y move runs from 0.5 to 1.5 s, and
// the interval stretches the sequence to 2 s. "end" therefore sits on the last instant, where
// OnComplete follows it in the log.
TEST_F(TweenTest, SequenceAppendsJoinsAndInsertsAtTimes) {
    std::vector<std::string> log;
    engine::Sequence sequence = Tweens::Sequence();
    sequence.Append(Tweens::LocalMoveX(t, 1.0f, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::ScaleX(t, 3.0f, 1.0f).SetEase(Ease::Linear))
        .Insert(0.5f, Tweens::LocalMoveY(t, 2.0f, 1.0f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { log.push_back("quarter"); })
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("end"); });
    sequence.OnComplete([&] { log.push_back("complete"); });
    EXPECT_NEAR(sequence.Duration(), 2.0f, 1e-6f);  // the move at 0.5 ends at 1.5, then 0.5

    Run(0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"quarter"});
    // Exactly zero, since the y step has not begun and must not have written anything.
    EXPECT_EQ(t.localPosition().y, 0.0f);
    // Now at 0.75 s: x is 0.75, the scale is 1 + 2 * 0.75 = 2.5, and y is a quarter of the way to
    // 2.
    Run(0.5f);
    EXPECT_NEAR(t.localPosition().x, 0.75f, 1e-3f);
    EXPECT_NEAR(t.localScale().x, 2.5f, 1e-3f);
    EXPECT_NEAR(t.localPosition().y, 0.5f, 1e-3f);
    // At 1.5 s every move has landed, but the appended callback waits for the interval to pass.
    Run(0.75f);
    EXPECT_EQ(t.localPosition(), glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(log.size(), 1u);
    Run(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"quarter", "end", "complete"}));
    EXPECT_FALSE(sequence.IsActive());
}

// At 0.75 s the second scale is halfway from 2 to 4, which gives 3. Had it read its start when it
// was created, it would run from 1 and give 2.5.
TEST_F(TweenTest, SequenceStepsReadTheirStartWhenTheyBegin) {
    // Each scale starts from where the previous one left the transform.
    engine::Sequence sequence = Tweens::Sequence();
    sequence.Append(Tweens::Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(t, 4.0f, 0.5f).SetEase(Ease::Linear));
    Run(0.75f);
    EXPECT_NEAR(t.localScale().x, 3.0f, 1e-3f);
}

struct SequenceLoopCase {
    LoopType type;
    float atOneAndAQuarter;  // x 1.25 s into two rounds of a 1 s move from 0 to 1
};

// The callback at 0.5 s runs once in each round, including the backward round of a yoyo, so both
// cases count two calls. Two yoyo rounds end back at 0, two restarted rounds end at 1.
TEST_F(TweenTest, SequencesLoop) {
    for (const SequenceLoopCase& c :
         {SequenceLoopCase{LoopType::Restart, 0.25f}, SequenceLoopCase{LoopType::Yoyo, 0.75f}}) {
        // A new object for each case makes x start at 0 again.
        SceneObject& object = world.CreateObject("looper");
        Transform& looper = object.transform();
        int calls = 0;
        engine::Sequence sequence = Tweens::Sequence();
        sequence.Append(Tweens::LocalMoveX(looper, 1.0f, 1.0f).SetEase(Ease::Linear))
            .InsertCallback(0.5f, [&] { ++calls; });
        sequence.SetLoops(2, c.type);
        Run(1.25f);
        EXPECT_NEAR(looper.localPosition().x, c.atOneAndAQuarter, 1e-3f) << int(c.type);
        Run(0.75f);
        EXPECT_EQ(looper.localPosition().x, c.type == LoopType::Yoyo ? 0.0f : 1.0f);
        EXPECT_EQ(calls, 2) << int(c.type);
        EXPECT_FALSE(sequence.IsActive());
        world.Destroy(object);
    }
}

// After 2.25 s the sequence is a quarter second into its third round. Completing it jumps to the
// end of that round, where the second step leaves the scale at 1, and ends the endless loop with a
// single completion.
TEST_F(TweenTest, EndlessSequenceCompletesAtTheEndOfItsRound) {
    int completions = 0;
    engine::Sequence pulse = Tweens::Sequence();
    pulse.Append(Tweens::Scale(t, 1.1f, 0.5f)).Append(Tweens::Scale(t, 1.0f, 0.5f));
    pulse.SetLoops(-1).SetId("pulse").OnComplete([&] { ++completions; });
    Run(2.25f);
    EXPECT_EQ(Tweens::Complete("pulse"), 1);
    EXPECT_EQ(t.localScale(), glm::vec3(1.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, KillingASequenceKillsItsSteps) {
    engine::Sequence sequence = Tweens::Sequence();
    TweenHandle step = Tweens::LocalMoveX(t, 1.0f, 1.0f);
    sequence.Append(step).SetTarget(&t);
    Run(0.5f);
    EXPECT_TRUE(step.IsActive());
    EXPECT_EQ(Tweens::Kill(t), 1);  // the sequence; its step answers to the sequence only
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(step.IsActive());
    // Taken after the kill, so any later write by the step would show up as a difference.
    const float x = t.localPosition().x;
    Run(0.5f);
    EXPECT_EQ(t.localPosition().x, x);
    EXPECT_EQ(manager().activeCount(), 0u);
}

// The second run goes past the 1 s mark where the appended callback and the completion would have
// run, so a count of zero shows that the sequence was dropped and not finished.
TEST_F(TweenTest, SequenceWithADestroyedTargetDiesQuietly) {
    SceneObject& object = world.CreateObject("gift");
    int completions = 0;
    engine::Sequence sequence = Tweens::Sequence();
    sequence.Append(Tweens::LocalMoveX(object.transform(), 1.0f, 1.0f)).AppendCallback([&] {
        ++completions;
    });
    sequence.SetTarget(&object.transform()).OnComplete([&] { ++completions; });
    Run(0.25f);
    world.Destroy(object);
    Run(1.0f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(manager().activeCount(), 0u);
}

TEST_F(TweenTest, StepsCannotBeAddedOnceTheSequencePlays) {
    engine::Sequence sequence = Tweens::Sequence();
    sequence.Append(Tweens::LocalMoveX(t, 1.0f, 1.0f));
    // One frame is enough for the sequence to count as playing; the append below is then refused
    // and the duration stays at 1 s.
    world.Step(kFrame);
    TweenHandle late = Tweens::LocalMoveY(t, 1.0f, 0.5f);
    sequence.Append(late);
    EXPECT_NEAR(sequence.Duration(), 1.0f, 1e-6f);
    Run(0.5f);
    EXPECT_EQ(t.localPosition().y, 1.0f);  // it played on its own
}

// The inner sequence takes up 0.5 to 1.5 s of the outer one and the y move 1.5 to 2 s. At 0.75 s
// the inner one is 0.25 s in, halfway through its first move, so x is 0.5.
TEST_F(TweenTest, NestedSequences) {
    engine::Sequence inner = Tweens::Sequence();
    inner.Append(Tweens::LocalMoveX(t, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMoveX(t, 0.0f, 0.5f).SetEase(Ease::Linear));
    engine::Sequence outer = Tweens::Sequence();
    outer.AppendInterval(0.5f).Append(inner).Append(Tweens::LocalMoveY(t, 1.0f, 0.5f));
    EXPECT_NEAR(outer.Duration(), 2.0f, 1e-6f);
    Run(0.75f);
    EXPECT_NEAR(t.localPosition().x, 0.5f, 1e-3f);
    Run(1.25f);
    EXPECT_EQ(t.localPosition(), glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace
}  // namespace engine::test
