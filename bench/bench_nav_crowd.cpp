// The crowd update of a level's helpers: time per frame and heap allocations per frame
// (which must stay at zero once the crowd has warmed up).
#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/diagnostics/HeapAllocations.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavigationSystem.h"

namespace {

using engine::NavAgent;

// A 60 x 60 ground with a row of closed fields; helpers walk between two corners.
void BM_CrowdUpdate(benchmark::State& state) {
    engine::World world;
    auto& navigation = world.System<engine::NavigationSystem>();
    world.CreateObject("Ground").AddComponent<engine::NavWalkable>().size = {60, 0, 60};
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& field = world.CreateObject("Field");
        field.transform().SetPosition({-18.0f + 12.0f * i, 0.5f, 0.0f});
        field.AddComponent<engine::NavObstacle>().size = {8, 1, 8};
    }
    std::vector<NavAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        engine::SceneObject& helper = world.CreateObject("Helper");
        helper.transform().SetPosition({-25.0f + 1.5f * i, 0.0f, -20.0f});
        agents.push_back(&helper.AddComponent<NavAgent>());
    }
    navigation.Build();
    const glm::vec3 ends[2] = {{20, 0, 20}, {-20, 0, -20}};
    std::vector<int> leg(agents.size(), 0);
    world.clock().deltaTime = 1.0f / 60.0f;
    const auto frame = [&] {
        for (size_t i = 0; i < agents.size(); ++i) {
            if (!agents[i]->hasPath()) {
                agents[i]->SetDestination(ends[leg[i]++ % 2]);
            }
        }
        navigation.OnUpdate(world);
    };
    for (int warmUp = 0; warmUp < 120; ++warmUp) {
        frame();
    }
    const int64_t before = engine::HeapAllocations();
    for (auto _ : state) {
        frame();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(engine::HeapAllocations() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CrowdUpdate)->Arg(4)->Arg(16)->Arg(32);

}  // namespace

BENCHMARK_MAIN();
