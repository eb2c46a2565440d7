// The cost of saved-state writes: a payment writes a key hundreds of times in one frame, and the
// store commits once at the end of the frame. Compare the two families below: the ratio is what
// one transaction per frame saves over one transaction per write.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "support/TemporaryStore.h"

namespace {

constexpr int kWritesPerFrame = 400;

using bench::TemporaryStore;

std::vector<std::string> MakeKeys(int64_t count) {
    std::vector<std::string> keys;
    for (int64_t i = 0; i < count; ++i) {
        keys.push_back("remainMoney" + std::to_string(i));
    }
    return keys;
}

void Report(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
    state.counters["commits"] = benchmark::Counter(
        static_cast<double>(engine::Prefs::CommitCount()), benchmark::Counter::kAvgIterations);
}

// 400 writes in a frame, committed once at the end of the frame (the game's way) or each in
// its own transaction (what a store without frame batching would do).
void WriteFrames(benchmark::State& state, bool commitEachWrite) {
    const TemporaryStore store;
    const std::vector<std::string> keys = MakeKeys(state.range(0));
    int32_t value = 0;
    for (auto _ : state) {
        for (int i = 0; i < kWritesPerFrame; ++i) {
            engine::Prefs::SetInt(keys[static_cast<size_t>(i) % keys.size()], ++value);
            if (commitEachWrite) {
                engine::Prefs::CommitFrame();
            }
        }
        engine::Prefs::CommitFrame();
    }
    Report(state);
}

void BM_FrameOf400WritesOneCommit(benchmark::State& state) {
    WriteFrames(state, false);
}
void BM_400WritesOneCommitEach(benchmark::State& state) {
    WriteFrames(state, true);
}

BENCHMARK(BM_FrameOf400WritesOneCommit)
    ->ArgName("distinctKeys")
    ->Arg(kWritesPerFrame)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_400WritesOneCommitEach)
    ->ArgName("distinctKeys")
    ->Arg(kWritesPerFrame)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
