// Frames per second of the first level in a 450 x 975 window (a phone held upright) with
// every field open and every place of its grid taken by a note, as the player sees it at
// the start: the map, the character, the in-game screen. Also the renderer's CPU time and
// the heap allocations per frame (goal: 0). Needs a display: run it under
// `xvfb-run -a -s "-screen 0 1280x1024x24"`; without one it draws with SDL's offscreen
// driver.
#include <benchmark/benchmark.h>

#include "bench/support/OpenFields.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/diagnostics/HeapAllocations.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/money/SpawnMoney.h"
#include "game/scenes/SceneCatalog.h"
#include "game/scenes/level/LevelData.h"

namespace {

using Main::Scripts::LevelData;

void BM_GameScene1Frame(benchmark::State& state) {
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    engine::SdlPlatformOptions options;  // 450 x 975
    options.vsync = false;
    options.fixedFrameSeconds = 1.0f / 60.0f;
    options.msaaSamples = static_cast<int>(state.range(0));
    std::unique_ptr<engine::SdlPlatform> platform;
    try {
        platform = std::make_unique<engine::SdlPlatform>(options);
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
        return;
    }
    engine::Prefs::OpenInMemory();
    engine::Random::InitState(1);
    bench::StoreEveryFieldOpen(Main::Scripts::LoadLevelData("GameScene1"));
    auto world = std::make_unique<engine::World>();
    Main::Scripts::RegisterScenes(*world);
    world->scenes().LoadSceneNow("GameScene1");
    const auto frame = [&] {
        platform->BeginFrame(*world);
        world->Step(platform->FrameDeltaSeconds());
        platform->EndFrame(*world);
    };
    frame();  // every component has started
    bench::FillEveryField(*world);
    // The fields' opening routines play out and the buffers grow to the busiest frame.
    for (int i = 0; i < 240; ++i) {
        frame();
    }
    double renderMilliseconds = 0.0;
    // The software GL driver allocates on every draw call: its part is reported on its own.
    engine::CountGlDriverAllocationsApart();
    int64_t allocations = 0;
    int64_t driverAllocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const int64_t before = engine::HeapAllocations();
        const int64_t driverBefore = engine::HeapAllocationsApart();
        frame();
        driverAllocations += engine::HeapAllocationsApart() - driverBefore;
        allocations += engine::HeapAllocations() - before;
        renderMilliseconds += platform->renderer().stats().cpuMilliseconds;
        ++frames;
    }
    const auto perFrame = [&](double total) { return total / static_cast<double>(frames); };
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["render_cpu_ms"] = perFrame(renderMilliseconds);
    state.counters["allocs/frame"] = perFrame(static_cast<double>(allocations - driverAllocations));
    state.counters["driver_allocs/frame"] = perFrame(static_cast<double>(driverAllocations));
    state.counters["meshes"] = platform->renderer().stats().meshInstances;
    state.counters["draw_calls"] = platform->renderer().stats().drawCalls;
    state.counters["samples"] = platform->renderer().msaaSamples();
    world.reset();
    engine::Prefs::Close();
}
// The window's multisampling as the game chooses it (-1: from the renderer and CASHCROP_MSAA),
// then 4, 2 and none: a software rasteriser pays for every sample, a graphics card hardly.
BENCHMARK(BM_GameScene1Frame)
    ->ArgName("msaa")
    ->Arg(engine::SdlPlatformOptions::kSamplesFromRenderer)
    ->Arg(4)
    ->Arg(2)
    ->Arg(0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Without any display, draw into off-screen surfaces instead.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER")) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
