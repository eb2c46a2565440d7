// Routine scheduling cost: 10,000 routines that each wait on game-time seconds in a loop,
// resumed over many frames.
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {

// Republishes StartRoutine as public, so the benchmark can start routines from outside the
// component.
struct Host : engine::Component {
    using Component::StartRoutine;
};

// Never finishes, so the number of running routines stays constant while frames are timed. The
// counter is held by reference across every suspension and must outlive the last resume.
engine::Routine Ticker(float period, int64_t& resumes) {
    for (;;) {
        co_await engine::WaitSeconds(period);
        ++resumes;
    }
}

void BM_RoutinesWaitingOnSeconds(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    engine::World world;
    engine::Random::InitState(7);
    Host& host = world.CreateObject("host").AddComponent<Host>();
    int64_t resumes = 0;
    for (int i = 0; i < count; ++i) {
        // Periods of 0.05 to 0.5 s are about 3 to 30 frames at 60 Hz, which spreads the resumes
        // over many frames.
        host.StartRoutine(Ticker(engine::Random::Range(0.05f, 0.5f), resumes));
    }
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.counters["resumes/frame"] =
        benchmark::Counter(static_cast<double>(resumes) / static_cast<double>(state.iterations()));
    state.counters["routines"] = static_cast<double>(world.routines().runningCount());
}
BENCHMARK(BM_RoutinesWaitingOnSeconds)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
