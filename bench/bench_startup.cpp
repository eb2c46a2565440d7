// Start-up of the first level from a stored balance, up to the largest one the saved state
// can hold. The carried stack draws at most a column of notes and counts the rest, so the
// time, the objects, the heap allocations and the heap bytes of a start must not grow with
// the balance (goal: the largest balance starts in well under a second, like an empty one).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/diagnostics/HeapAllocations.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsCommitSystem.h"
#include "engine/resources/Resources.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/scenes/SceneCatalog.h"
#include "support/TemporaryStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Loads the level and runs its first frame, in which the stack is rebuilt from the balance.
void BM_StartingTheFirstLevelWithABalance(benchmark::State& state) {
    const bench::TemporaryStore store;
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    const auto balance = static_cast<int32_t>(state.range(0));
    int64_t allocations = 0;
    int64_t heapBytes = 0;
    double objects = 0;
    double notes = 0;
    double drawn = 0;
    for (auto _ : state) {
        engine::Prefs::SetInt("PlayerMoney", balance);
        const int64_t allocationsBefore = engine::HeapAllocations();
        const int64_t heapBefore = engine::HeapBytesInUse();
        engine::Random::InitState(7);
        engine::World world;
        world.System<engine::PrefsCommitSystem>();
        Main::Scripts::RegisterScenes(world);
        world.scenes().LoadSceneNow("GameScene1");
        world.Step(kFrame);
        state.PauseTiming();
        allocations = engine::HeapAllocations() - allocationsBefore;
        heapBytes = engine::HeapBytesInUse() - heapBefore;
        objects = static_cast<double>(world.objectCount());
        const Main::Scripts::StackMoney& stack = *Main::Scripts::Player::Instance()->stackMoney;
        notes = stack.currentObjCount;
        drawn = static_cast<double>(stack._createdObjects.size());
        state.ResumeTiming();
    }
    state.counters["allocs"] = static_cast<double>(allocations);
    state.counters["heapMB"] = static_cast<double>(heapBytes) / (1024.0 * 1024.0);
    state.counters["objects"] = objects;
    state.counters["notes"] = notes;
    state.counters["drawnNotes"] = drawn;
}
BENCHMARK(BM_StartingTheFirstLevelWithABalance)
    ->Arg(0)
    ->Arg(100'000)
    ->Arg(10'000'000)
    ->Arg(std::numeric_limits<int32_t>::max())
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
