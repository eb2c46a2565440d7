/*
 * Measures the cost of each frame of a run and sums it up as JSON. The world reports its phases to
 * the profiler it is handed in the constructor, while BeginFrame and EndFrame, called as a pair
 * around a frame, turn running totals into that frame's own counts. Describe reads both stores and
 * leaves out the warm-up.
 */
#include "RunProfile.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/diagnostics/HeapAllocations.h"
#include "engine/prefs/Prefs.h"

namespace cashcrop {
namespace {

using Phase = engine::FrameProfiler::Phase;

// A frame of the window at 60 frames a second.
constexpr double kFrameBudgetMicroseconds = 1e6 / 60.0;
// An hour of frames (about 17 MB); a longer run keeps its first hour.
constexpr size_t kMostFramesKept = 60 * 60 * 60;

[[nodiscard]] double Microseconds(int64_t nanoseconds) {
    return static_cast<double>(nanoseconds) / 1000.0;
}

[[nodiscard]] nlohmann::json SpreadJson(const engine::FrameProfiler::Spread& spread) {
    return {{"p50Us", Microseconds(spread.p50)},
            {"p99Us", Microseconds(spread.p99)},
            {"maxUs", Microseconds(spread.max)}};
}

}  // namespace

// Both stores get the same cap: a run of 300000 frames takes room for 216000.
RunProfile::RunProfile(engine::World& world, size_t frames)
    : world_(world), profiler_(std::min(frames, kMostFramesKept)) {
    counts_.reserve(std::min(frames, kMostFramesKept));
    world_.SetProfiler(&profiler_);
}

// The world holds a plain pointer to a member of this object, so it must let go here, and it must
// outlive the profile.
RunProfile::~RunProfile() {
    world_.SetProfiler(nullptr);
}

void RunProfile::BeginFrame() {
    // Both totals run on across frames; only their difference at EndFrame says anything about one
    // frame.
    atFrameStart_ = {engine::HeapAllocations(), static_cast<int64_t>(engine::Prefs::CommitCount())};
}

void RunProfile::EndFrame() {
    // Stopping at the reserved capacity means push_back never has to reallocate during the run.
    if (counts_.size() == counts_.capacity()) {
        return;  // as the profiler does: frames past the room are not kept
    }
    counts_.push_back({engine::HeapAllocations() - atFrameStart_.allocations,
                       static_cast<int64_t>(engine::Prefs::CommitCount()) - atFrameStart_.commits});
}

// With first = 2 and allocations of 9, 4, 0 and 6, the loop sees 0 and 6: 3 per frame, 6 at most,
// one frame that allocated.
nlohmann::json RunProfile::CountsAfter(size_t first) const {
    int64_t allocations = 0;
    int64_t mostAllocations = 0;
    int64_t framesAllocating = 0;
    int64_t mostCommits = 0;
    for (size_t i = first; i < counts_.size(); ++i) {
        allocations += counts_[i].allocations;
        mostAllocations = std::max(mostAllocations, counts_[i].allocations);
        framesAllocating += counts_[i].allocations > 0 ? 1 : 0;
        mostCommits = std::max(mostCommits, counts_[i].commits);
    }
    // Sizes are unsigned, so the comparison comes before the subtraction, which would wrap if
    // first lay past the end. No frames gives an average of 0 instead of a division by zero.
    const auto frames = static_cast<double>(counts_.size() > first ? counts_.size() - first : 0);
    return {{"heapAllocationsPerFrame", frames > 0 ? static_cast<double>(allocations) / frames : 0},
            {"mostHeapAllocationsInAFrame", mostAllocations},
            {"framesThatAllocated", framesAllocating},
            {"mostCommitsInAFrame", mostCommits}};
}

void RunProfile::Describe(nlohmann::json& summary, size_t warmUpFrames) const {
    // A warm-up longer than the run is cut to it: 300 frames of warm-up with 120 recorded leave 0
    // measured, not a wrapped count.
    const size_t first = std::min(warmUpFrames, profiler_.framesRecorded());
    nlohmann::json phases = nlohmann::json::object();
    for (size_t p = 0; p < engine::FrameProfiler::kPhases; ++p) {
        const auto phase = static_cast<Phase>(p);
        phases[engine::FrameProfiler::PhaseName(phase)] =
            SpreadJson(profiler_.PhaseSpread(phase, first));
    }
    const engine::FrameProfiler::Spread frame = profiler_.FrameSpread(first);
    // A p99 of 5000 us is 30 percent of the 16666.7 us budget.
    nlohmann::json profile = {
        {"warmUpFrames", first},
        {"framesMeasured", profiler_.framesRecorded() - first},
        {"framesNotKept", profiler_.framesDropped()},
        {"frame", SpreadJson(frame)},
        {"p99PercentOfFrameBudget", 100.0 * Microseconds(frame.p99) / kFrameBudgetMicroseconds},
        {"phases", phases},
    };
    profile.update(CountsAfter(first));
    summary["profile"] = profile;
}

}  // namespace cashcrop
