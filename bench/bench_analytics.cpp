// The cost of an analytics event in the frame loop: a component sends one event with three
// typed parameters every frame into the analytics file's buffer, which the frame loop writes
// out every 2 s of real time; the same through the gameplay entry point the game calls.
// Once the buffer is warm a frame should allocate nothing.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "bench/support/HeapAllocations.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/services/publisher/AnalyticsSink.h"
#include "game/services/publisher/PublisherServices.h"
#include "game/services/publisher/Vorell.h"

namespace {

void ClientEvent(int32_t count) {
    VorellSDK::Vorell::Event("unlocked_field", 1,
                             VorellSDK::Params::New()
                                 .Set("id", count)
                                 .Set("giftBoxType", "spinnerGame")
                                 .Set("journey_duration", 62.0));
}

void GameplayEvent(int32_t count) {
    Main::Scripts::ParametricAnalyticsManager::ClaimedHelper(20, count);
}

class EventEveryFrame : public engine::Component {
public:
    void (*send)(int32_t) = &ClientEvent;

protected:
    void OnUpdate() override { send(++count_); }

private:
    int32_t count_ = 0;
};

void FrameWithAnEvent(benchmark::State& state, void (*send)(int32_t)) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "cashcrop-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    {
        engine::Prefs::OpenInMemory();
        engine::World world;
        Publisher::StartServices(world, pattern);
        world.CreateObject("Sender").AddComponent<EventEveryFrame>().send = send;
        for (int i = 0; i < 10; ++i) {  // warm up: starts, first buffer fill
            world.Step(1.0f / 60.0f);
        }
        int64_t allocations = 0;
        int64_t frames = 0;
        for (auto _ : state) {
            const int64_t before = bench::HeapAllocations();
            world.Step(1.0f / 60.0f);
            allocations += bench::HeapAllocations() - before;
            ++frames;
        }
        state.counters["allocs/frame"] =
            static_cast<double>(allocations) / static_cast<double>(frames);
        Publisher::StopServices();
        engine::Prefs::Close();
    }
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}
void BM_FrameWithAnEvent(benchmark::State& state) {
    FrameWithAnEvent(state, &ClientEvent);
}
BENCHMARK(BM_FrameWithAnEvent)->Unit(benchmark::kMicrosecond);

void BM_FrameWithAGameplayEvent(benchmark::State& state) {
    FrameWithAnEvent(state, &GameplayEvent);
}
BENCHMARK(BM_FrameWithAGameplayEvent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
