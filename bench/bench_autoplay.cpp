// The autoplay bot playing the first level from a fresh saved state to its end, headless at
// 60 frames a second as `sim --autoplay` runs it. Reports how many simulated seconds run in
// one wall second (goal: at least 500) and the simulated length of the level.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/PrefsCommitSystem.h"
#include "engine/resources/Resources.h"
#include "game/autoplay/AutoplayInput.h"
#include "game/scenes/RunProgress.h"
#include "game/scenes/SceneCatalog.h"
#include "support/TemporaryStore.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Far longer than the level takes; a run that reaches it has not ended the level.
constexpr int kMostFrames = 60 * 60 * 60;

void BM_AutoplayToTheEndOfGameScene1(benchmark::State& state) {
    double simulated = 0.0;
    double wall = 0.0;
    bool ended = true;
    for (auto _ : state) {
        const bench::TemporaryStore store;
        engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
        engine::Random::InitState(1);
        engine::World world;
        world.System<engine::PrefsCommitSystem>();
        const auto& progress = world.System<Main::Scripts::RunProgress>();
        Main::Scripts::RegisterScenes(world);
        world.System<engine::InputSystem>().SetSource(
            std::make_unique<Main::Scripts::Autoplay::AutoplayInput>(world));
        world.scenes().LoadSceneNow("GameScene1");
        const auto start = std::chrono::steady_clock::now();
        int frames = 0;
        for (; frames < kMostFrames && !(progress.levelsCompleted() > 0); ++frames) {
            world.Step(kFrame);
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += frames * static_cast<double>(kFrame);
        ended = ended && (progress.levelsCompleted() > 0);
    }
    state.counters["simSecondsPerWallSecond"] = simulated / wall;
    state.counters["levelSeconds"] = simulated / static_cast<double>(state.iterations());
    state.counters["levelEnded"] = ended ? 1.0 : 0.0;
}
BENCHMARK(BM_AutoplayToTheEndOfGameScene1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
