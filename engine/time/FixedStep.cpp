#include "engine/time/FixedStep.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Real frame times are measured in floating point: a loop that is a hair short of a whole
// frame still counts as one, so a display at exactly the step rate steps once per loop.
constexpr double kTolerance = 1e-6;

}  // namespace

int FixedStep::FramesDue(double realSeconds) {
    if (frameSeconds_ <= 0.0) {
        return 0;
    }
    owed_ += std::max(0.0, realSeconds);
    const int due = static_cast<int>(std::floor(owed_ / frameSeconds_ + kTolerance));
    if (due > mostFramesPerLoop_) {
        owed_ = 0.0;
        return mostFramesPerLoop_;
    }
    owed_ = std::max(0.0, owed_ - due * frameSeconds_);
    return due;
}

}  // namespace engine
