// A frame of "StressScene" at its busiest: 40 open fields full of notes (4,800), the player
// carrying 5,000 notes and standing on the point long enough that it pays its cap of 400
// notes a step. Reports the cost of a frame (goal: p99 at most 10% of a 60 Hz frame,
// 1.67 ms), the heap allocations of a frame (goal: 0 once warmed up) and the saved-state
// commits of a frame (goal: at most 1).
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/diagnostics/HeapAllocations.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsCommitSystem.h"
#include "engine/resources/Resources.h"
#include "game/scenes/SceneCatalog.h"
#include "support/TemporaryStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// The rate reaches its cap after 20 s stood; half a minute more lets the note and tween
// pools grow to the most ever in flight at once.
constexpr int kWarmUpFrames = 50 * 60;

void BM_StressSceneFrame(benchmark::State& state) {
    const bench::TemporaryStore store;
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    engine::Random::InitState(7);
    engine::World world;
    world.System<engine::PrefsCommitSystem>();
    Main::Scripts::RegisterScenes(world);
    world.scenes().LoadSceneNow("StressScene");
    for (int i = 0; i < kWarmUpFrames; ++i) {
        world.Step(kFrame);
    }
    int64_t allocations = 0;
    uint64_t commits = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const int64_t allocationsBefore = engine::HeapAllocations();
        const uint64_t commitsBefore = engine::Prefs::CommitCount();
        world.Step(kFrame);
        allocations += engine::HeapAllocations() - allocationsBefore;
        commits += engine::Prefs::CommitCount() - commitsBefore;
        ++frames;
    }
    const auto perFrame = [frames](auto total) {
        return static_cast<double>(total) / static_cast<double>(frames);
    };
    state.counters["allocs/frame"] = perFrame(allocations);
    state.counters["commits/frame"] = perFrame(commits);
    state.counters["objects"] = static_cast<double>(world.objectCount());
}
BENCHMARK(BM_StressSceneFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
