#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/time/FrameProfiler.h"

namespace engine {
class World;
}

namespace cashcrop {

// What `sim --profile` measures of each frame: the game logic's phases (timed by the world),
// and the heap allocations and saved-state commits of the whole frame. Room for every frame
// is taken up front so that measuring allocates nothing itself.
class RunProfile {
public:
    RunProfile(engine::World& world, size_t frames);
    ~RunProfile();
    RunProfile(const RunProfile&) = delete;
    RunProfile& operator=(const RunProfile&) = delete;

    void BeginFrame();
    void EndFrame();
    // Adds "profile" to a summary: the figures of the frames after the first warmUpFrames.
    void Describe(nlohmann::json& summary, size_t warmUpFrames) const;

private:
    struct FrameCounts {
        int64_t allocations = 0;
        int64_t commits = 0;
    };
    [[nodiscard]] nlohmann::json CountsAfter(size_t first) const;

    engine::World& world_;
    engine::FrameProfiler profiler_;
    std::vector<FrameCounts> counts_;
    FrameCounts atFrameStart_;
};

}  // namespace cashcrop
