// Tween update cost and churn, with heap allocations counted per frame (goal: 0).
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/diagnostics/HeapAllocations.h"

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;
using engine::World;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 30;

std::vector<engine::Transform*> MakeObjects(World& world, int count) {
    std::vector<engine::Transform*> transforms;
    transforms.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        transforms.push_back(&world.CreateObject("mover").transform());
    }
    return transforms;
}

// (a) One frame of 10,000 endless yo-yo moves. The frame reads each tween's state, the
// record's hot part (goal: 20 ns a tween, one cache line of state).
void BM_ConcurrentTweensFrame(benchmark::State& state) {
    World world;
    const int count = int(state.range(0));
    const auto transforms = MakeObjects(world, count);
    for (int i = 0; i < count; ++i) {
        Tweens::LocalMove(*transforms[size_t(i)], glm::vec3(float(i), 1.0f, 0.0f),
                          1.0f + 0.1f * float(i % 7))
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        world.Step(kFrame);
    }
    const int64_t before = engine::HeapAllocations();
    int64_t frames = 0;
    for (auto _ : state) {
        world.Step(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        double(engine::HeapAllocations() - before) / double(frames);
    state.counters["ns_per_tween"] = benchmark::Counter(
        double(frames * count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["state_bytes"] = double(sizeof(engine::TweenState));
    state.SetItemsProcessed(frames * count);
}
BENCHMARK(BM_ConcurrentTweensFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// (b) Every frame 1,000 note flights start (a jump and a scale, with an id and a completion
// callback) and as many complete.
void BM_CreateAndCompleteChurn(benchmark::State& state) {
    World world;
    const int count = int(state.range(0));
    const auto transforms = MakeObjects(world, count);
    int64_t landed = 0;
    const auto frame = [&] {
        for (engine::Transform* t : transforms) {
            Tweens::Jump(*t, glm::vec3(3.0f, 0.0f, 1.0f), 2.5f, 1, 0.01f)
                .SetEase(Ease::Linear)
                .SetId("moneyAnim")
                .OnComplete([&landed] { ++landed; });
            Tweens::Scale(*t, 1.3f, 0.01f).SetEase(Ease::Linear).SetId("moneyAnim");
        }
        world.Step(kFrame);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        frame();
    }
    const int64_t before = engine::HeapAllocations();
    int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        double(engine::HeapAllocations() - before) / double(frames);
    state.counters["landed_per_frame"] = double(landed) / double(frames + kWarmUpFrames);
    state.SetItemsProcessed(frames * count);
}
BENCHMARK(BM_CreateAndCompleteChurn)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
