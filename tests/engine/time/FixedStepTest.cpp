/*
 * Checks how measured real time is turned into a whole number of fixed frames of 1/60 s. What is
 * left of a frame is carried into the next call, so results depend on the order of calls on one
 * FixedStep.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/time/FixedStep.h"

namespace {

std::vector<int> Due(engine::FixedStep& step, const std::vector<double>& loops) {
    std::vector<int> frames;
    for (const double seconds : loops) {
        frames.push_back(step.FramesDue(seconds));
    }
    return frames;
}

TEST(FixedStepTest, RealTimeBecomesWholeFramesAndTheRestWaits) {
    struct Case {
        const char* name;
        std::vector<double> loops;
        std::vector<int> frames;
    };
    // For 1.5 frames then 0.5, one frame runs at once and the two halves make the second. A stall
    // of 1 s is worth 60 frames but gives 4, and the next loop gives 1, so no backlog is kept.
    const double frame = 1.0 / 60.0;
    const Case cases[] = {
        {"a display at the step rate", {frame, frame, frame}, {1, 1, 1}},
        {"a display twice as fast draws every other frame without a step",
         {frame / 2, frame / 2, frame / 2, frame / 2},
         {0, 1, 0, 1}},
        {"a slow display steps twice a loop", {2 * frame, 2 * frame}, {2, 2}},
        {"a frame and a half, then half a frame", {1.5 * frame, 0.5 * frame}, {1, 1}},
        {"a stall steps at most four frames and drops the rest", {1.0, frame}, {4, 1}},
        {"time running backwards counts as none", {-1.0, frame}, {0, 1}},
    };
    for (const Case& c : cases) {
        // A new object for each case, so no remainder leaks from one to the next.
        engine::FixedStep step;
        EXPECT_EQ(Due(step, c.loops), c.frames) << c.name;
    }
}

TEST(FixedStepTest, SixtyLoopsOfASecondOfRealTimeStepSixtyFrames) {
    engine::FixedStep step;
    int frames = 0;
    // A display a little faster than the step: 61 loops a second.
    for (int loop = 0; loop < 61 * 10; ++loop) {
        frames += step.FramesDue(1.0 / 61.0);
    }
    // 610 loops of 1/61 s make 10 s, or 600 frames. The sum is subject to rounding, yet not even
    // one frame may be missing.
    EXPECT_EQ(frames, 600);
}

}  // namespace
