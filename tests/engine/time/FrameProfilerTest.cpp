/*
 * Checks that the profiler books a frame's time under the right phase, keeps to its fixed room and
 * stops when detached. A world system sleeps in one chosen phase, the world is stepped with a
 * profiler attached, and the recorded spreads are compared with the length of the sleep. Time is
 * measured on a real clock, so the limits are inequalities and not exact values.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "engine/diagnostics/HeapAllocations.h"
#include "engine/time/FrameProfiler.h"

namespace engine {
namespace {

using Phase = FrameProfiler::Phase;
using namespace std::chrono_literals;

// Holds up one phase of the frame: the physics steps, the updates or the tweens.
struct SlowSystem final : WorldSystem {
    Phase slowPhase = Phase::Updates;
    void Wait(Phase phase) const {
        if (phase == slowPhase) {
            // sleep_for lasts at least as long as asked, so 2 ms is a sure lower limit for the
            // slow phase; there is no such upper limit.
            std::this_thread::sleep_for(2ms);
        }
    }
    void OnPhysicsStep(World&) override { Wait(Phase::PhysicsSteps); }
    void OnUpdate(World&) override { Wait(Phase::Updates); }
    void OnAnimate(World&) override { Wait(Phase::Tweens); }
    void OnEndOfFrame(World&) override { Wait(Phase::Commit); }
};

constexpr int64_t kTwoMilliseconds = 2'000'000;

TEST(FrameProfiler, EachPhaseGetsTheTimeSpentInIt) {
    for (const Phase slow : {Phase::PhysicsSteps, Phase::Updates, Phase::Tweens, Phase::Commit}) {
        SCOPED_TRACE(FrameProfiler::PhaseName(slow));
        World world;
        world.System<SlowSystem>().slowPhase = slow;
        FrameProfiler profiler(4);
        world.SetProfiler(&profiler);
        for (int i = 0; i < 3; ++i) {
            // A step of exactly the fixed length makes a physics step due, without which
            // OnPhysicsStep would not sleep.
            world.Step(world.clock().fixedDeltaTime);
        }
        ASSERT_EQ(profiler.framesRecorded(), 3u);
        EXPECT_GE(profiler.PhaseSpread(slow, 0).p50, kTwoMilliseconds);
        int64_t phases = 0;
        for (size_t p = 0; p < FrameProfiler::kPhases; ++p) {
            const FrameProfiler::Spread spread = profiler.PhaseSpread(static_cast<Phase>(p), 0);
            EXPECT_LE(spread.p50, spread.p99);
            EXPECT_LE(spread.p99, spread.max);
            if (static_cast<Phase>(p) != slow) {
                // The median is used here so that a single frame held up by the machine does not
                // fail a phase that is normally quick.
                EXPECT_LT(spread.p50, kTwoMilliseconds)
                    << FrameProfiler::PhaseName(static_cast<Phase>(p));
            }
            // The worst values may come from different frames, so their sum can exceed the longest
            // frame but should not fall below it.
            phases += spread.max;
        }
        // One frame's phases add up to the frame; the worst of each at least covers it.
        EXPECT_LE(profiler.FrameSpread(0).max, phases);
        EXPECT_GE(profiler.FrameSpread(0).p50, kTwoMilliseconds);
    }
}

TEST(FrameProfiler, FramesPastItsRoomAreCountedNotKeptAndRecordingNeverAllocates) {
    World world;
    FrameProfiler profiler(5);
    world.SetProfiler(&profiler);
    world.Step(world.clock().fixedDeltaTime);  // the world's first frame may set itself up
    const int64_t before = engine::HeapAllocations();
    for (int i = 0; i < 9; ++i) {
        world.Step(world.clock().fixedDeltaTime);
    }
    EXPECT_EQ(engine::HeapAllocations() - before, 0);
    // Ten frames were stepped, the first one and the nine in the loop: five fill the room and the
    // other five are only counted.
    EXPECT_EQ(profiler.framesRecorded(), 5u);
    EXPECT_EQ(profiler.framesDropped(), 5u);
    // Spreads over the frames after a warm-up; none left is all zeros.
    EXPECT_EQ(profiler.FrameSpread(5).max, 0);
    // Leaving out four of the five kept frames still leaves one to measure.
    EXPECT_GT(profiler.FrameSpread(4).max, 0);
}

TEST(FrameProfiler, AWorldWithoutOneRecordsNothing) {
    World world;
    FrameProfiler profiler(5);
    world.SetProfiler(&profiler);
    world.Step(world.clock().fixedDeltaTime);
    // A null pointer detaches the profiler, which keeps what it has: the second step leaves the
    // count at 1.
    world.SetProfiler(nullptr);
    world.Step(world.clock().fixedDeltaTime);
    EXPECT_EQ(profiler.framesRecorded(), 1u);
}

}  // namespace
}  // namespace engine
