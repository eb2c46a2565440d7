// The first seconds after loading a level whose fields were all opened in an earlier run:
// the cost of the worst frame among them, and how many navigation bakes they ran and in
// how many frames (goal: none; the load's own bake already covers the open fields, and
// bakes that are asked for go at most one to a frame). Runs the first level (seven fields)
// and a map of forty fields laid out on a larger ground.
#include <benchmark/benchmark.h>

#include "bench/support/OpenFields.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/scenes/SceneCatalog.h"
#include "game/scenes/level/LevelData.h"
#include "game/scenes/level/LevelScene.h"

namespace {

using Main::Scripts::LevelData;

constexpr float kFrame = 1.0f / 60.0f;
// Longer than the opening of a field, so a replayed opening would end inside the window.
constexpr int kFramesAfterLoad = 4 * 60;
constexpr char kFirstLevel[] = "GameScene1";
constexpr char kManyFields[] = "GameScene40Fields";

// The first level's map with its fields replaced by `columns` x `rows` copies of its second
// field, spaced out on a ground grown to hold them; the expansion moves to the new north edge.
LevelData ManyFieldsLevel(int columns, int rows) {
    LevelData level = Main::Scripts::LoadLevelData(kFirstLevel);
    const LevelData::Ground field = level.grounds[2];
    LevelData::Ground expansion = level.grounds.front();
    constexpr glm::vec2 kSpacing{8.0f, 9.0f};
    const glm::vec2 half{0.5f * kSpacing.x * static_cast<float>(columns),
                         0.5f * kSpacing.y * static_cast<float>(rows)};
    level.groundSize = 2.0f * half + glm::vec2(0.0f, 2.0f * kSpacing.y);
    const float north = 0.5f * level.groundSize.y;
    level.playerStart = {0.0f, 0.0f, -north + 3.0f};
    level.banks = {{{half.x, 0.0f, -north + 3.0f}, 90.0f}};

    const glm::vec3 shift{0.0f, 0.0f, north - expansion.expansion.walls.front().position.z};
    expansion.position += shift;
    for (LevelData::Box& wall : expansion.expansion.walls) {
        wall.position += shift;
    }
    expansion.expansion.greyVolume.position += shift;
    level.grounds = {expansion};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            LevelData::Ground copy = field;
            copy.name = "Field" + std::to_string(level.grounds.size());
            copy.position = {-half.x + kSpacing.x * (static_cast<float>(column) + 0.5f), 0.0f,
                             -half.y + kSpacing.y * (static_cast<float>(row) + 1.0f)};
            level.grounds.push_back(copy);
        }
    }
    level.walls.clear();
    return level;
}

// A world with both levels registered and every field of `level` stored as open.
class StoredOpenLevel {
public:
    explicit StoredOpenLevel(const std::string& scene) : scene_(scene) {
        engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
        engine::Prefs::OpenInMemory();
        engine::Random::InitState(5);
        Main::Scripts::RegisterScenes(world_);
        const LevelData many = ManyFieldsLevel(5, 8);
        world_.scenes().Register(kManyFields, [this, many](engine::Scene&) {
            Main::Scripts::BuildLevelScene(world_, many);
        });
        const LevelData level = scene == kManyFields ? many : Main::Scripts::LoadLevelData(scene);
        bench::StoreEveryFieldOpen(level);
    }
    ~StoredOpenLevel() { engine::Prefs::Close(); }
    StoredOpenLevel(const StoredOpenLevel&) = delete;
    StoredOpenLevel& operator=(const StoredOpenLevel&) = delete;

    void Load() { world_.scenes().LoadSceneNow(scene_); }
    // Runs one frame; returns its wall-clock seconds.
    double Step() {
        const auto start = std::chrono::steady_clock::now();
        world_.Step(kFrame);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    [[nodiscard]] uint64_t bakes() { return world_.System<engine::NavigationSystem>().bakeCount(); }

private:
    engine::World world_;
    std::string scene_;
};

// Each iteration loads the level afresh and times its first frames; the reported time is
// the worst of them.
void BM_FirstFramesAfterLoadingStoredOpenFields(benchmark::State& state, const char* scene) {
    StoredOpenLevel level(scene);
    double worstOfAll = 0.0;
    uint64_t bakes = 0;
    int64_t bakingFrames = 0;
    int64_t loads = 0;
    for (auto _ : state) {
        level.Load();
        double worst = 0.0;
        for (int frame = 0; frame < kFramesAfterLoad; ++frame) {
            const uint64_t before = level.bakes();
            worst = std::max(worst, level.Step());
            const uint64_t baked = level.bakes() - before;
            bakes += baked;
            bakingFrames += baked > 0 ? 1 : 0;
        }
        state.SetIterationTime(worst);
        worstOfAll = std::max(worstOfAll, worst);
        ++loads;
    }
    const auto perLoad = [loads](auto total) {
        return static_cast<double>(total) / static_cast<double>(loads);
    };
    state.counters["worstFrame_ms"] = worstOfAll * 1000.0;
    state.counters["bakes/load"] = perLoad(bakes);
    state.counters["bakingFrames/load"] = perLoad(bakingFrames);
}
BENCHMARK_CAPTURE(BM_FirstFramesAfterLoadingStoredOpenFields, FirstLevel, kFirstLevel)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FirstFramesAfterLoadingStoredOpenFields, FortyFields, kManyFields)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
