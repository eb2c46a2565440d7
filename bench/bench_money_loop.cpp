// The money loop at its busiest: the first level with every field open and full (about 800
// notes on the ground), the player carrying 600 notes and standing on an unlock point long
// enough to pay 400 notes a frame. Reports the cost of a frame, the heap allocations of a
// frame (goal: 0 once warmed up) and the saved-state commits of a frame (goal: at most 1).
#include <benchmark/benchmark.h>

#include "bench/support/OpenFields.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/diagnostics/HeapAllocations.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsCommitSystem.h"
#include "engine/resources/Resources.h"
#include "game/framework/save/GameEconomy.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/save/SaveManager.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/StackMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/player/Player.h"
#include "game/scenes/SceneCatalog.h"
#include "game/scenes/level/LevelData.h"
#include "game/unlock/ExpandController.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"
#include "support/TemporaryStore.h"

namespace {

using Main::Scripts::SaveManager;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int32_t kCarriedNotes = 600;
// The pay rate grows with the square of the time stood: 400 notes a step after 20 s. Half a
// minute more at that rate lets the note and tween pools grow to the most ever in flight at
// once (flights last 0.1 to 0.4 s at random, so the peak keeps rising for a while).
constexpr int kWarmUpFrames = 50 * 60;
// Far more than the bench can pay, so the point never opens.
constexpr int32_t kPointPrice = 1'000'000'000;
constexpr int32_t kWallet = 2'000'000'000;

using bench::TemporaryStore;

// The first level with every field stored as open, loaded and grown full.
class BusyLevel {
public:
    BusyLevel() {
        engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
        engine::Random::InitState(7);
        world_.System<engine::PrefsCommitSystem>();
        Main::Scripts::RegisterScenes(world_);
        bench::StoreEveryFieldOpen(Main::Scripts::LoadLevelData("GameScene1"));
        world_.scenes().LoadSceneNow("GameScene1");
        world_.Step(kFrame);
        fieldNotes_ = bench::FillEveryField(world_);
        StandOnTheExpansionPoint();
    }

    // Keeps 600 notes on the player's back: the point takes 400 a frame.
    void RefillStack() const {
        Main::Scripts::StackMoney& stack = *player().stackMoney;
        stack.CreateFirstMoney(kCarriedNotes - stack.currentObjCount);
    }

    void Step() { world_.Step(kFrame); }
    [[nodiscard]] size_t notesOnFields() const { return fieldNotes_; }
    [[nodiscard]] engine::World& world() { return world_; }

private:
    static Main::Scripts::Player& player() { return *Main::Scripts::Player::Instance(); }

    void StandOnTheExpansionPoint() {
        Main::Scripts::GroundID& area = *SaveManager::Instance()->grounds.front();
        auto& unlockable = *area.ExpandController()->unlockable;
        unlockable.requirements.front().requiredAmount = kPointPrice;
        Tavo::Corrin::UI::UIManager::Instance()->InGameUI->TapToStart();
        Tavo::Corrin::GameEconomy::AdjustPlayerMoney(kWallet -
                                                     Tavo::Corrin::GameEconomy::PlayerMoney());
        RefillStack();
        const auto* point =
            area.ExpandController()
                ->unlockableCanvasElements.front()
                ->GetComponent<Main::Scripts::GamePlay::InteractionTriggers::UnlockTrigger>();
        player().transform().SetPosition(point->transform().position());
    }

    engine::World world_;
    size_t fieldNotes_ = 0;
};

void BM_PayingOnAFullLevel(benchmark::State& state) {
    const TemporaryStore store;
    BusyLevel level;
    for (int i = 0; i < kWarmUpFrames; ++i) {
        level.RefillStack();
        level.Step();
    }
    int64_t allocations = 0;
    uint64_t commits = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        level.RefillStack();
        const int64_t allocationsBefore = engine::HeapAllocations();
        const uint64_t commitsBefore = engine::Prefs::CommitCount();
        state.ResumeTiming();
        level.Step();
        state.PauseTiming();
        allocations += engine::HeapAllocations() - allocationsBefore;
        commits += engine::Prefs::CommitCount() - commitsBefore;
        ++frames;
        state.ResumeTiming();
    }
    const auto perFrame = [frames](auto total) {
        return static_cast<double>(total) / static_cast<double>(frames);
    };
    state.counters["allocs/frame"] = perFrame(allocations);
    state.counters["commits/frame"] = perFrame(commits);
    state.counters["fieldNotes"] = static_cast<double>(level.notesOnFields());
    state.counters["objects"] = static_cast<double>(level.world().objectCount());
}
BENCHMARK(BM_PayingOnAFullLevel)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
