// Frames of the first level take nothing from the heap once the scene has warmed up, walking
// or paying, with the saved state in a real file: every malloc-family call counts, SQLite's
// and the standard library's included.
#include <gtest/gtest.h>

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Random.h"
#include "engine/diagnostics/HeapAllocations.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/save/GameEconomy.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/StackMoney.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"
#include "level/LevelRun.h"
#include "support/TempDir.h"

namespace {

constexpr float kJoystickPush = 120.0f;

int64_t AllocationsOfFrames(test::LevelRun& run, int frames) {
    const int64_t before = engine::HeapAllocations();
    run.Frames(frames);
    return engine::HeapAllocations() - before;
}

// A lap of a square: a finger held on the joystick, pushed right, down, left and up. Returns
// the allocations of its frames after the one that takes each push.
int64_t WalkASquare(test::LevelRun& run) {
    const glm::vec2 pushes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    int64_t allocations = 0;
    run.script().PointerDown(test::LevelRun::kScreenCentre);
    for (const glm::vec2 push : pushes) {
        run.script().PointerMove(test::LevelRun::kScreenCentre + push * kJoystickPush);
        run.Frames(1);
        const glm::vec3 from = run.playerPosition();
        allocations += AllocationsOfFrames(run, 40);
        EXPECT_GT(glm::distance(run.playerPosition(), from), 1.0f) << "the player walks";
    }
    run.script().PointerUp();
    run.Frames(1);
    return allocations;
}

TEST(LevelAllocationTest, WalkingFramesTakeNoHeapMemory) {
    const test::TempDir data;
    test::LevelRun run(data.Path());
    run.Load();
    run.Tap();
    run.Seconds(2.0);
    // The first laps grow the tween pool to the most that walking has alive at once.
    for (int lap = 0; lap < 12; ++lap) {
        (void)WalkASquare(run);
    }
    for (int lap = 0; lap < 3; ++lap) {
        EXPECT_EQ(WalkASquare(run), 0) << "lap " << lap;
    }
}

TEST(LevelAllocationTest, PayingFramesTakeNoHeapMemory) {
    const test::TempDir data;
    test::LevelRun run(data.Path());
    engine::Prefs::SetInt("PlayerMoney", 400);  // 200 notes on the stack
    run.Load();
    run.Tap();
    // A price the stack never reaches, so every frame stood on the point pays.
    run.unlockable("Field5").requirements.front().requiredAmount = 1'000'000;
    const glm::vec3 point = run.unlockPoint("Field5").transform().position();
    const glm::vec3 aside = point + glm::vec3(2.5f, 0.0f, 0.0f);
    const auto payASession = [&] {
        Tavo::Corrin::GameEconomy::AdjustPlayerMoney(400 -
                                                     Tavo::Corrin::GameEconomy::PlayerMoney());
        run.stack().CreateFirstMoney(200 - run.stack().currentObjCount);
        EXPECT_TRUE(run.WalkTo(point));
        const int32_t carried = run.stack().currentObjCount;
        const int64_t allocations = AllocationsOfFrames(run, 180);
        EXPECT_GT(carried - run.stack().currentObjCount, 100) << "notes were paid";
        EXPECT_TRUE(run.WalkTo(aside));
        run.Seconds(1.0);  // the last flights land
        return allocations;
    };
    (void)payASession();  // the first grows the pools of notes in flight
    EXPECT_EQ(payASession(), 0);
}

// The stress level's stand pays its cap of 400 notes a step, most of them counted notes that
// leave as fresh copies from the note pool: once the cap is reached no frame allocates, though
// the most notes in the air at once, with random flight times, still rises now and then.
TEST(LevelAllocationTest, PayingAtTheCapOf400NotesAStepTakesNoHeapMemory) {
    const test::TempDir data;
    test::LevelRun run(data.Path());
    engine::Random::InitState(8);  // flight times whose most in the air rises late
    run.Load("StressScene");
    run.Seconds(21.0);  // past 20 s stood the rate is at its cap
    const int64_t wallet = test::LevelRun::wallet();
    EXPECT_EQ(AllocationsOfFrames(run, 600), 0);
    EXPECT_EQ((wallet - test::LevelRun::wallet()) / Main::Scripts::MoneyValueAdjuster::moneyValue(),
              600 * 400)
        << "the point paid its cap every frame";
}

}  // namespace
