// How a frame of the first level grows with the number of open fields: the map's own fields
// plus copies of them laid out south of it, to 10, 20, 40 and 80 fields, every one open and
// full of notes, the player standing in the start area. Reports the cost of a frame and its
// heap allocations (goal: 0 once warmed up); a frame should cost at most 2.2 times as much
// for each doubling of the fields.
#include <benchmark/benchmark.h>

#include "bench/support/OpenFields.h"

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/diagnostics/HeapAllocations.h"
#include "engine/prefs/PrefsCommitSystem.h"
#include "engine/resources/Resources.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/save/SaveManager.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/scenes/SceneCatalog.h"
#include "game/scenes/level/LevelData.h"
#include "game/scenes/level/LevelScene.h"
#include "support/TemporaryStore.h"

namespace {

using Main::Scripts::LevelData;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 10 * 60;
// The copies stand in rows south of the map, well apart.
constexpr int kCopiesPerRow = 12;
constexpr float kCopySpacingX = 7.0f;
constexpr float kCopySpacingZ = 8.0f;
constexpr float kFirstCopyRowZ = -32.0f;

// The first level's map with its fields copied until there are `fields` of them.
LevelData MapWithFields(int fields) {
    LevelData level = Main::Scripts::LoadLevelData("GameScene1");
    std::vector<LevelData::Ground> originals;
    for (const LevelData::Ground& ground : level.grounds) {
        if (ground.kind == LevelData::Ground::Kind::Field) {
            originals.push_back(ground);
        }
    }
    for (int copy = 0; static_cast<int>(originals.size()) + copy < fields; ++copy) {
        LevelData::Ground ground = originals[static_cast<size_t>(copy) % originals.size()];
        ground.name = "CopiedField" + std::to_string(copy);
        ground.position = {
            (static_cast<float>(copy % kCopiesPerRow) - kCopiesPerRow / 2.0f) * kCopySpacingX, 0.0f,
            kFirstCopyRowZ - static_cast<float>(copy / kCopiesPerRow) * kCopySpacingZ};
        level.grounds.push_back(std::move(ground));
    }
    return level;
}

// The map above loaded as the first level, with every field stored as open and grown full.
class OpenFieldsLevel {
public:
    explicit OpenFieldsLevel(int fields) {
        engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
        engine::Random::InitState(7);
        world_.System<engine::PrefsCommitSystem>();
        Main::Scripts::RegisterScenes(world_);
        const LevelData level = MapWithFields(fields);
        world_.scenes().Register("GameScene1", [this, level](engine::Scene&) {
            Main::Scripts::BuildLevelScene(world_, level);
        });
        bench::StoreEveryFieldOpen(level);
        world_.scenes().LoadSceneNow("GameScene1");
        world_.Step(kFrame);
        fieldNotes_ = bench::FillEveryField(world_);
        Tavo::Corrin::UI::UIManager::Instance()->InGameUI->TapToStart();
    }

    void Step() { world_.Step(kFrame); }
    [[nodiscard]] size_t notesOnFields() const { return fieldNotes_; }
    [[nodiscard]] engine::World& world() { return world_; }

private:
    engine::World world_;
    size_t fieldNotes_ = 0;
};

void BM_FrameWithOpenFields(benchmark::State& state) {
    const bench::TemporaryStore store;
    OpenFieldsLevel level(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpFrames; ++i) {
        level.Step();
    }
    int64_t allocations = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        const int64_t before = engine::HeapAllocations();
        level.Step();
        allocations += engine::HeapAllocations() - before;
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["fieldNotes"] = static_cast<double>(level.notesOnFields());
    state.counters["objects"] = static_cast<double>(level.world().objectCount());
    state.counters["updaters"] =
        static_cast<double>(level.world().hookListSize(engine::Hook::Update));
}
BENCHMARK(BM_FrameWithOpenFields)
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
