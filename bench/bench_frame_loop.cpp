// A steady-state frame of the loop with components updating, routines waiting and tweens
// starting and finishing: time per frame and heap allocations per frame (goal: 0).
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/diagnostics/HeapAllocations.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace {

// Pulses its object on a timer, like a note or an icon that punches now and then.
struct Pulser : engine::Component {
    float period = 0.5f;
    void OnStart() override { StartRoutine(Pulse()); }
    engine::Routine Pulse() {
        for (;;) {
            co_await engine::WaitSeconds(period);
            engine::Tweens::PunchScale(transform(), glm::vec3(0.2f), 0.2f);
            co_await engine::NextFrame();
        }
    }
};

void BM_SteadyFrame(benchmark::State& state) {
    engine::World world;
    engine::Random::InitState(3);
    for (int i = 0; i < state.range(0); ++i) {
        auto& object = world.CreateObject("pulser");
        object.AddComponent<Pulser>().period = engine::Random::Range(0.1f, 0.6f);
        engine::Tweens::Move(object.transform(), glm::vec3(0, 1, 0), 1.0f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < 600; ++i) {
        world.Step(1.0f / 60.0f);  // warm up pools and lists
    }
    // Counted around the frame only: the benchmark's own loop allocates now and then.
    int64_t frameAllocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const int64_t before = engine::HeapAllocations();
        world.Step(1.0f / 60.0f);
        frameAllocations += engine::HeapAllocations() - before;
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(frameAllocations) / static_cast<double>(frames);
    state.counters["tweens"] =
        static_cast<double>(world.System<engine::TweenManager>().activeCount());
}
BENCHMARK(BM_SteadyFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
