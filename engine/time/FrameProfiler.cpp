/*
 * Splits each frame's time among phases and turns the kept frames into percentiles. BeginFrame,
 * then EndPhase after each piece of work, then EndFrame must run in that order, because they share
 * one running mark and one scratch sample. Reports sort a copy of a single slot, so the stored
 * samples keep their frame order.
 */
#include "engine/time/FrameProfiler.h"

#include <algorithm>

namespace engine {
namespace {

[[nodiscard]] int64_t Nanoseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(span).count();
}

// Nearest rank: the smallest value with at least `percent` of the values at or below it.
[[nodiscard]] int64_t Percentile(std::vector<int64_t>& sorted, size_t percent) {
    // Integer division rounded up: for 10 values the 50th percentile gives (500 + 99) / 100 = 5,
    // index 4, and the 99th gives rank 10, the last. The list must not be empty; SpreadOf returns
    // early when it would be.
    const size_t rank = (sorted.size() * percent + 99) / 100;
    return sorted[std::max<size_t>(rank, 1) - 1];
}

}  // namespace

FrameProfiler::FrameProfiler(size_t frames) {
    samples_.resize(frames);
}

void FrameProfiler::BeginFrame() {
    current_.fill(0);
    frameStart_ = Clock::now();
    lastMark_ = frameStart_;
}

void FrameProfiler::EndPhase(Phase phase) {
    const Clock::time_point now = Clock::now();
    // Adds rather than assigns, so a phase ended several times in one frame collects all its
    // pieces.
    current_[static_cast<size_t>(phase)] += Nanoseconds(now - lastMark_);
    lastMark_ = now;
}

void FrameProfiler::EndFrame() {
    // The total runs to the last mark, not to now: time after the final EndPhase belongs to no
    // phase and is left out.
    current_[kPhases] = Nanoseconds(lastMark_ - frameStart_);
    if (recorded_ == samples_.size()) {
        ++dropped_;
        return;
    }
    samples_[recorded_++] = current_;
}

FrameProfiler::Spread FrameProfiler::PhaseSpread(Phase phase, size_t first) const {
    return SpreadOf(static_cast<size_t>(phase), first);
}

FrameProfiler::Spread FrameProfiler::FrameSpread(size_t first) const {
    return SpreadOf(kPhases, first);
}

FrameProfiler::Spread FrameProfiler::SpreadOf(size_t slot, size_t first) const {
    if (first >= recorded_) {
        return {};
    }
    std::vector<int64_t> costs;
    costs.reserve(recorded_ - first);
    for (size_t i = first; i < recorded_; ++i) {
        costs.push_back(samples_[i][slot]);
    }
    std::sort(costs.begin(), costs.end());
    return {Percentile(costs, 50), Percentile(costs, 99), costs.back()};
}

const char* FrameProfiler::PhaseName(Phase phase) {
    switch (phase) {
        case Phase::PhysicsSteps:
            return "physicsSteps";
        case Phase::Updates:
            return "updates";
        case Phase::Routines:
            return "routines";
        case Phase::Tweens:
            return "tweens";
        case Phase::LateUpdate:
            return "lateUpdate";
        case Phase::Commit:
            return "commit";
        case Phase::Other:
            return "other";
        case Phase::Count:
            break;
    }
    return "?";
}

}  // namespace engine
