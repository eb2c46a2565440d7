#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Times the phases of each frame the world steps while it is attached (World::SetProfiler).
// Room for every frame is taken up front, so recording a frame never allocates; frames past
// that room are counted but not kept. Off by default: a world without one pays a branch.
class FrameProfiler {
public:
    enum class Phase : uint8_t {
        PhysicsSteps,
        Updates,  // OnUpdate and the systems' updates
        Routines,
        Tweens,
        LateUpdate,  // OnLateUpdate and the camera
        Commit,      // the end-of-frame systems, the saved-state commit among them
        Other,       // input, scene loads, starts, render and deferred destroys
        Count
    };
    static constexpr size_t kPhases = static_cast<size_t>(Phase::Count);

    // Costs in nanoseconds of the frames [first, recorded) at the 50th and 99th percentile
    // (nearest rank) and the worst.
    struct Spread {
        int64_t p50 = 0;
        int64_t p99 = 0;
        int64_t max = 0;
    };

    explicit FrameProfiler(size_t frames);

    void BeginFrame();
    // Adds the time since the previous mark of this frame to the phase.
    void EndPhase(Phase phase);
    void EndFrame();

    [[nodiscard]] size_t framesRecorded() const { return recorded_; }
    [[nodiscard]] size_t framesDropped() const { return dropped_; }
    // Allocates: for the end of a run.
    [[nodiscard]] Spread PhaseSpread(Phase phase, size_t first) const;
    [[nodiscard]] Spread FrameSpread(size_t first) const;
    [[nodiscard]] static const char* PhaseName(Phase phase);

private:
    using Clock = std::chrono::steady_clock;
    using Sample = std::array<int64_t, kPhases + 1>;  // the phases, then the whole frame

    [[nodiscard]] Spread SpreadOf(size_t slot, size_t first) const;

    std::vector<Sample> samples_;
    Sample current_{};
    Clock::time_point frameStart_;
    Clock::time_point lastMark_;
    size_t recorded_ = 0;
    size_t dropped_ = 0;
};

}  // namespace engine
