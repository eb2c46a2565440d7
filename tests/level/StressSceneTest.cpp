#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LevelRun.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/framework/save/SaveManager.h"
#include "game/money/GroundID.h"
#include "game/money/Money.h"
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

// Notes in the air: the note objects that hang under no parent (on a field, on the stack or
// parked in the pool they have one, or are switched off).
int CountFlyingNotes(engine::World& world) {
    int flying = 0;
    world.ForEachObjectOfType<Main::Scripts::Money>([&flying](const Main::Scripts::Money& note) {
        flying += note.transform().parent() == nullptr ? 1 : 0;
    });
    return flying;
}

// At 400 notes a step the stand still pays, saves and sounds every note, but shows at most 40
// of a step flying: notes the stack only counts leave unseen beyond those.
TEST(StressSceneTest, AStepAtTheCapShowsAtMostFortyOfItsNotesFlying) {
    test::LevelRun run;
    run.Load("StressScene");
    run.Seconds(22.0);  // at the cap for a second and more: every flight's window is full
    EXPECT_EQ(NotesPaidInOneStep(run), 400);
    const int flying = CountFlyingNotes(run.world());
    // A note is in the air at most 0.4 s: 25 steps of a 60 Hz frame and the one it left in.
    EXPECT_GE(flying, 40) << "the notes of this step fly";
    EXPECT_LE(flying, 40 * 26);
}

TEST(StressSceneTest, NoSceneListLeadsThePlayerThere) {
    const test::LevelRun run;  // the shipped assets
    const auto levels = Main::Scripts::LevelSceneNames();
    EXPECT_EQ(std::find(levels.begin(), levels.end(), "StressScene"), levels.end());
    EXPECT_NE(std::find(levels.begin(), levels.end(), "GameScene1"), levels.end());
}

}  // namespace
