#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LevelRun.h"
#include "game/framework/save/SaveManager.h"
#include "game/money/GroundID.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/SpawnMoney.h"
#include "game/money/StackMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/scenes/StressStand.h"
#include "game/scenes/level/LevelScene.h"

namespace {

using Main::Scripts::StressStand;

// Notes on the ground in every open field, and how many fields there are.
struct FieldNotes {
    int fields = 0;
    int capacity = 0;
    size_t onGround = 0;
};

FieldNotes CountFieldNotes() {
    FieldNotes notes;
    for (const auto& ground : Main::Scripts::SaveManager::Instance()->grounds) {
        if (auto* field = ground->_unlockableFieldController.get()) {
            ++notes.fields;
            notes.capacity += field->spawnPoint->moneyMaxCapacity;
            notes.onGround += field->spawnPoint->_createdObjects.size();
        }
    }
    return notes;
}

// Notes the point took in the next frame: one step of its payment.
int32_t NotesPaidInOneStep(test::LevelRun& run) {
    const int32_t before = test::LevelRun::wallet();
    run.Frames(1);
    return (before - test::LevelRun::wallet()) / Main::Scripts::MoneyValueAdjuster::moneyValue();
}

TEST(StressSceneTest, FortyFullFieldsAndAStandThatReachesTheCapOf400NotesAStep) {
    test::LevelRun run;
    run.Load("StressScene");
    run.Seconds(7.0);  // a note every 0.05 s fills a field of 120 in 6 s
    const FieldNotes notes = CountFieldNotes();
    EXPECT_EQ(notes.fields, 40);
    EXPECT_EQ(notes.capacity, 40 * 120);
    EXPECT_EQ(notes.onGround, 40u * 120u);
    // Topped up before the point takes its step of the frame.
    EXPECT_GE(run.stack().currentObjCount, StressStand::kCarriedNotes - 400);

    const int32_t early = NotesPaidInOneStep(run);  // about 7 s stood: 7^2 + 1
    EXPECT_GT(early, 40);
    EXPECT_LT(early, 400);
    run.Seconds(14.0);  // past 20 s stood the rate stays at its cap
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(NotesPaidInOneStep(run), 400);
    }
    EXPECT_GE(run.stack().currentObjCount, StressStand::kCarriedNotes - 400)
        << "the stand goes on carrying its notes";
}

TEST(StressSceneTest, NoSceneListLeadsThePlayerThere) {
    const test::LevelRun run;  // the shipped assets
    const auto levels = Main::Scripts::LevelSceneNames();
    EXPECT_EQ(std::find(levels.begin(), levels.end(), "StressScene"), levels.end());
    EXPECT_NE(std::find(levels.begin(), levels.end(), "GameScene1"), levels.end());
}

}  // namespace
