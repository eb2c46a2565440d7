// Working helpers: a map of ten open fields with five hired helpers each (and the same map
// with none hired), every helper harvesting, walking round the others to one of two banks
// and handing its notes in. Reports the cost of a frame, so the difference between the two
// over 50 is the cost of one working helper (goal: at most 5 us, the crowd's own update
// included), the heap allocations of a frame (goal: 0 once warmed up) and the median time of
// each phase of the frame.
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/diagnostics/HeapAllocations.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameProfiler.h"
#include "game/bank/Bank.h"
#include "game/helpers/HelperStateMachine.h"
#include "game/scenes/SceneCatalog.h"
#include "game/scenes/level/LevelData.h"
#include "game/scenes/level/LevelScene.h"
#include "support/TemporaryStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFields = 10;
constexpr int kHelpersPerField = 5;
// Long enough for every helper to make a few trips, so the pools have grown to a trip's most.
constexpr int kWarmUpFrames = 90 * 60;

// Two rows of five fields across the middle of a 60 x 60 map, each field's five helpers in a
// row on its outer side, a bank at each end.
std::string HelperMap() {
    std::string grounds = R"({"kind": "expansion", "name": "Area", "position": [0, 0, 80],
        "requirements": [{"type": "Money", "amount": 1000000}],
        "walls": [], "greyVolume": {"position": [0, 0, 80], "size": [10, 3, 10]}})";
    std::string helpers;
    for (int i = 0; i < kFields; ++i) {
        const float x = -20.0f + 10.0f * static_cast<float>(i % 5);
        const float z = i < 5 ? -8.0f : 8.0f;
        grounds += fmt::format(
            R"(, {{"kind": "field", "name": "F{}", "position": [{}, 0, {}], "size": [4.2, 5],
                 "requirements": [], "openFromStart": true, "grid": [12, 10], "interval": 0.1}})",
            i, x, z);
        for (int h = 0; h < kHelpersPerField; ++h) {
            helpers += fmt::format(
                R"({}{{"field": "F{}", "position": [{}, 0, {}], "capacity": 12, "bank": {}}})",
                helpers.empty() ? "" : ", ", i, x - 2.0f + static_cast<float>(h),
                z < 0.0f ? z - 3.2f : z + 3.2f, i % 2);
        }
    }
    return R"({"groundSize": [60, 60], "playerStart": [0, 0, -25], "grounds": [)" + grounds +
           R"(], "banks": [{"position": [-27, 0, 0], "yaw": 90}, {"position": [26, 0, 0],
           "yaw": -90}], "helpers": [)" +
           helpers + "]}";
}

void BM_WorkingHelpers(benchmark::State& state) {
    const bench::TemporaryStore store;
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    engine::Random::InitState(7);
    engine::World world;
    Main::Scripts::RegisterScenes(world);
    const Main::Scripts::LevelData level =
        Main::Scripts::ParseLevelData("HelperBench.json", HelperMap());
    world.scenes().Register("HelperBench",
                            [&](engine::Scene&) { Main::Scripts::BuildLevelScene(world, level); });
    world.scenes().LoadSceneNow("HelperBench");
    world.Step(kFrame);
    int hired = 0;
    for (auto* helper : world.FindObjectsOfType<Main::Scripts::HelperStateMachine>()) {
        if (hired++ < state.range(0)) {
            helper->OnAwaken.Raise(-1);
        }
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        world.Step(kFrame);
    }
    engine::FrameProfiler profiler(static_cast<size_t>(state.max_iterations));
    world.SetProfiler(&profiler);
    const int64_t before = engine::HeapAllocations();
    for (auto _ : state) {
        world.Step(kFrame);
    }
    world.SetProfiler(nullptr);
    state.counters["allocs/frame"] = static_cast<double>(engine::HeapAllocations() - before) /
                                     static_cast<double>(state.iterations());
    state.counters["helpers"] = static_cast<double>(state.range(0));
    // Where the frame goes: the median microseconds of each phase.
    for (size_t p = 0; p < engine::FrameProfiler::kPhases; ++p) {
        const auto phase = static_cast<engine::FrameProfiler::Phase>(p);
        state.counters[engine::FrameProfiler::PhaseName(phase)] =
            static_cast<double>(profiler.PhaseSpread(phase, 0).p50) / 1000.0;
    }
    // The money the helpers brought, to show they worked.
    state.counters["banked"] = static_cast<double>(Main::Scripts::Bank::moneyCount);
}
BENCHMARK(BM_WorkingHelpers)->Unit(benchmark::kMicrosecond)->Iterations(1200)->Arg(0)->Arg(50);

}  // namespace

BENCHMARK_MAIN();
