/*
 * Follows money from the ground to an opened field: notes are collected by walking, paid one by
 * one while the player stands on an unlock point, and mirrored in saved preferences. Tests that
 * need a given sum save the wallet before the level loads, walk to a point, then step frames and
 * compare the stack, the wallet and the amount stored for the ground. The last two tests run the
 * scene twice over the same data directory, to check what a part payment and a finished one look
 * like after a restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/nav/NavigationSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/utils/ExtensionFunctions.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/StackMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/petrol/PetrolAppearAnimation.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"
#include "level/LevelRun.h"
#include "support/TempDir.h"

namespace {

using Main::Scripts::PlayerPrefKeys;

// A run that starts with money already saved: the stack is rebuilt from it when the level
// starts, two units to a note, however many notes that makes.
void StartWithWallet(test::LevelRun& run, int32_t wallet) {
    engine::Prefs::SetInt("PlayerMoney", wallet);
    run.Load();
    run.Tap();
}

glm::vec3 UnlockPointOf(test::LevelRun& run, const std::string& ground) {
    return run.unlockPoint(ground).transform().position();
}

// What one frame of standing on a point did.
struct Frame {
    // The drop in the stack's count over the frame; it would be negative if the stack grew.
    int32_t notesTaken = 0;
    int32_t wallet = 0;
    int32_t stored = 0;  // "remainMoney" of the ground
};

// Steps one frame at a time so that a test can check the state after each step and not just the
// end result. The player must already stand on the point, since nothing here moves them.
std::vector<Frame> StandAndRecord(test::LevelRun& run, const std::string& ground, int frames) {
    const int32_t id = run.ground(ground).id;
    std::vector<Frame> record;
    // Read before the first frame, so the first record is also the difference of a single frame.
    int32_t before = run.stack().currentObjCount;
    for (int i = 0; i < frames; ++i) {
        run.Frames(1);
        const int32_t now = run.stack().currentObjCount;
        record.push_back(
            {before - now, test::LevelRun::wallet(), PlayerPrefKeys::GetRemainMoneyOfGround(id)});
        before = now;
    }
    return record;
}

TEST(LevelPaymentTest, WalkingOverAFieldPutsItsNotesOnTheStackAndTheirValueInTheWallet) {
    test::LevelRun run;
    run.Load();
    run.Tap();
    // Gives the field time to grow notes; the walk proves little unless there are some to collect.
    run.Seconds(6.0);
    const Main::Scripts::SpawnMoney& field = run.spawner("Field1");
    const size_t grown = field._createdObjects.size();
    ASSERT_GE(grown, 10u);

    const glm::vec3 centre = run.ground("Field1").transform().position();
    // The two targets lie on opposite sides of the field's centre, 1.5 units out, so the way from
    // one to the other crosses the notes.
    ASSERT_TRUE(run.WalkTo(centre + glm::vec3(0.0f, 0.0f, 1.5f)));
    ASSERT_TRUE(run.WalkTo(centre + glm::vec3(0.0f, 0.0f, -1.5f)));

    const int32_t carried = run.stack().currentObjCount;
    EXPECT_GT(carried, 0);
    // Two units to a note: 7 notes carried must show as 14, in the wallet and in the saved value
    // alike.
    EXPECT_EQ(test::LevelRun::wallet(), carried * 2);
    EXPECT_EQ(engine::Prefs::GetInt("PlayerMoney"), carried * 2);
}

TEST(LevelPaymentTest, StandingOnAPointPaysNoteByNoteSavesEveryNoteAndOpensTheField) {
    test::LevelRun run;
    StartWithWallet(run, 30);  // 15 notes; the field asks for 20
    ASSERT_EQ(run.stack().currentObjCount, 15);
    const int32_t price = run.unlockable("Field2").requirements[0].requiredAmount;
    ASSERT_EQ(price, 20);
    ASSERT_TRUE(run.WalkTo(UnlockPointOf(run, "Field2")));

    // Sixty frames are about a second, while the price needs only 10 notes at one a frame, so the
    // record also covers frames after the field has opened.
    const std::vector<Frame> frames = StandAndRecord(run, "Field2", 60);
    int32_t taken = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_LE(frames[i].notesTaken, 1) << "one note a step in the first second";
        taken += frames[i].notesTaken;
        // After 4 notes, 8 is stored and 22 is left in the wallet. Once the price is met the
        // stored amount must stay at 20, because this also runs for the remaining frames.
        EXPECT_EQ(frames[i].stored, taken * 2) << "the paid amount is saved after every note";
        EXPECT_EQ(frames[i].wallet, 30 - taken * 2);
    }
    // A price of 20 takes 10 of the 15 notes and leaves 5; the point must not go on taking once it
    // is paid.
    EXPECT_EQ(taken, 10);
    EXPECT_EQ(test::LevelRun::wallet(), 30 - price);
    EXPECT_EQ(run.stack().currentObjCount, 5);

    const Main::Scripts::GroundID& ground = run.ground("Field2");
    EXPECT_TRUE(ground.IsOpened());
    // The open state is checked both on the live ground and in the saved data that a later run
    // reads.
    EXPECT_EQ(PlayerPrefKeys::GetGroundIsOpened(ground.id), 1);
    const auto& field = *ground._unlockableFieldController;
    EXPECT_TRUE(field.petrolAppearAnimation->sceneObject().activeInHierarchy());
    EXPECT_EQ(PlayerPrefKeys::GetPetrolAppeared(ground.id), 1);
    // The point is switched off with the opening.
    EXPECT_FALSE(run.unlockPoint("Field2").sceneObject().activeInHierarchy());

    run.Seconds(4.0);
    EXPECT_GE(field.spawnPoint->_createdObjects.size(), 3u) << "the open field grows notes";
}

TEST(LevelPaymentTest, TheLongerThePlayerStandsTheMoreNotesEachStepTakes) {
    test::LevelRun run;
    StartWithWallet(run, 400);  // 200 notes, more than a stack holds
    ASSERT_EQ(run.stack().currentObjCount, 200);
    const int32_t price = run.unlockable("Field5").requirements[0].requiredAmount;
    ASSERT_TRUE(run.WalkTo(UnlockPointOf(run, "Field5")));

    const std::vector<Frame> frames = StandAndRecord(run, "Field5", 120);
    int32_t mostInFirstSecond = 0;
    int32_t mostAfter = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        // The split lies a little before frame 60, since the rate goes up after about a second of
        // standing. Frames from 55 on that still take one note do no harm, as only the largest
        // value is kept.
        int32_t& most = i < 55 ? mostInFirstSecond : mostAfter;
        most = std::max(most, frames[i].notesTaken);
    }
    EXPECT_EQ(mostInFirstSecond, 1);
    EXPECT_EQ(mostAfter, 2);
    EXPECT_EQ(test::LevelRun::wallet(), 400 - price);
    EXPECT_EQ(run.stack().currentObjCount, 200 - price / 2);
    EXPECT_TRUE(run.ground("Field5").IsOpened());
}

TEST(LevelPaymentTest, APointLeftHalfPaidShowsThePaidAmountWhenTheSceneRunsAgain) {
    // Declared outside the inner block so that the directory outlives the first run and the second
    // finds its saved data.
    const test::TempDir data;
    int32_t paid = 0;
    {
        test::LevelRun first(data.Path());
        StartWithWallet(first, 30);  // 15 notes; the field asks for 50
        ASSERT_TRUE(first.WalkTo(UnlockPointOf(first, "Field3")));
        // Fifteen notes at one a frame need about a quarter of a second, so the wallet is surely
        // empty by the end.
        first.Seconds(1.0);
        paid = PlayerPrefKeys::GetRemainMoneyOfGround(first.ground("Field3").id);
        // The stored value counts what has been paid, not what is left to pay.
        EXPECT_EQ(paid, 30);
        EXPECT_EQ(test::LevelRun::wallet(), 0);
    }
    test::LevelRun second(data.Path());
    second.Load();
    second.Frames(1);
    const auto& unlockable = second.unlockable("Field3");
    const int32_t price = unlockable.requirements[0].requiredAmount;
    EXPECT_EQ(unlockable.requirements[0].Spent, paid);
    // The bar shows the paid share of the price. The cast makes this a float division; between
    // whole numbers a part payment would give 0.
    EXPECT_FLOAT_EQ(unlockable.fillBars[0]->fill, static_cast<float>(paid) / price);
    // The label counts the other way from the bar: it shows what is still due.
    EXPECT_EQ(unlockable.remainingTexts[0]->text,
              Tavo::Corrin::ExtensionFunctions::FormatMoney(price - paid));
    EXPECT_FALSE(second.ground("Field3").IsOpened());
}

TEST(LevelPaymentTest, AFieldPaidForIsOpenAtOnceWhenTheSceneRunsAgainWithoutItsOpening) {
    const test::TempDir data;
    {
        test::LevelRun first(data.Path());
        // A wallet of 20 is exactly this field's price.
        StartWithWallet(first, 20);
        ASSERT_TRUE(first.WalkTo(UnlockPointOf(first, "Field2")));
        ASSERT_TRUE(first.RunUntil([&] { return first.ground("Field2").IsOpened(); }, 3.0));
        // Lets the first run finish the opening, so the second starts from a completed one.
        first.Seconds(3.0);  // the opening plays to its end
    }
    test::LevelRun second(data.Path());
    second.Load();
    // No frame is run after the load, so the field must already be open when the load returns.
    const auto& field = *second.ground("Field2")._unlockableFieldController;
    EXPECT_TRUE(field.isOpenedBefore);
    EXPECT_TRUE(field.unlockableField->sceneObject().activeInHierarchy());
    EXPECT_FALSE(field.unlockable->sceneObject().activeInHierarchy());
    for (const auto& dirt : field.dirts) {
        // A running tween here would mean that the mounds were growing again.
        EXPECT_FALSE(engine::Tweens::IsTweening(dirt->transform())) << "the mounds stand grown";
    }
    const auto& navigation = second.world().System<engine::NavigationSystem>();
    // Taken right after the load; an opening played again in the next 4 seconds could show up as
    // another bake.
    const uint64_t loadBakes = navigation.bakeCount();
    second.Seconds(4.0);
    EXPECT_EQ(navigation.bakeCount(), loadBakes) << "the load's bake covers the open field";
}

}  // namespace
