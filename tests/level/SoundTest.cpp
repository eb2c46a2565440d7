/*
 * Checks sounds by counting plays in the audio system and comparing the counts with the notes that
 * left or joined the stack. Payment tests first save a wallet worth exactly one ground's price,
 * then stand the player on its unlock point until it opens. Counts carry on across loads of the
 * level, so a test that needs only its own plays takes a reading first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/prefs/Prefs.h"
#include "game/money/GroundID.h"
#include "game/money/StackMoney.h"
#include "game/services/RwManager.h"
#include "game/ui/sound/GameSoundBank.h"
#include "game/ui/sound/GameSounds.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"
#include "level/LevelRun.h"

namespace {

namespace GameSound = Main::Scripts::GameSound;

int64_t Plays(test::LevelRun& run, const char* sound) {
    return run.world().System<engine::AudioSystem>().plays().at(sound);
}

// Starts the level carrying exactly the notes the ground asks for, two units to a note.
int32_t CarryThePriceOf(test::LevelRun& run, const std::string& ground) {
    // This load serves only to read the price; the second one builds the stack from the wallet
    // saved in between.
    run.Load();
    const int32_t price = run.unlockable(ground).requirements[0].requiredAmount;
    engine::Prefs::SetInt("PlayerMoney", price);
    run.Load();
    run.Tap();
    return price / 2;
}

// False if the player cannot reach the point or the ground is not open within 20 seconds; a failed
// walk skips the wait.
bool PayFor(test::LevelRun& run, const std::string& ground) {
    return run.WalkTo(run.unlockPoint(ground).transform().position()) &&
           run.RunUntil([&] { return run.ground(ground).IsOpened(); }, 20.0);
}

TEST(LevelSoundTest, APaymentTicksOncePerNoteAndTheOpeningPlaysItsFanfare) {
    test::LevelRun run;
    const int32_t notes = CarryThePriceOf(run, "Field3");
    ASSERT_EQ(notes, 30);
    ASSERT_EQ(run.stack().currentObjCount, notes);
    EXPECT_EQ(Plays(run, GameSound::Music), 2) << "the loop starts with each load of the level";
    // A baseline, so that only ticks of the payment below are counted.
    const int64_t ticks = Plays(run, GameSound::Pay);

    ASSERT_TRUE(PayFor(run, "Field3"));
    EXPECT_EQ(Plays(run, GameSound::Pay) - ticks, notes);
    EXPECT_EQ(Plays(run, GameSound::Open), 1);
    EXPECT_EQ(run.stack().currentObjCount, 0);
}

TEST(LevelSoundTest, NothingIsHeardWhilePausedOrWhileAnAdPlaysAndSoundComesBackAfter) {
    test::LevelRun run;
    const int32_t notes = CarryThePriceOf(run, "Field3");
    ASSERT_TRUE(run.WalkTo(run.unlockPoint("Field3").transform().position()));

    // What the window does on Esc: the world hears of the pause (headless, it steps on).
    run.world().SendPause(true);
    run.Seconds(0.1);
    const int32_t paidWhilePaused = notes - run.stack().currentObjCount;
    // Notes must have left the stack, or the silence would only show that nothing was being paid.
    ASSERT_GT(paidWhilePaused, 0);
    EXPECT_EQ(Plays(run, GameSound::Pay), 0);
    run.world().SendPause(false);

    // A static flag, not part of the run, so it is put back by hand further down.
    Main::Scripts::RwManager::isRwWatching = true;
    run.Seconds(0.1);
    const int32_t paidBeforeTheAdEnded = notes - run.stack().currentObjCount;
    // Strictly more than before, which proves that payment went on during the ad as well.
    ASSERT_GT(paidBeforeTheAdEnded, paidWhilePaused);
    EXPECT_EQ(Plays(run, GameSound::Pay), 0);
    Main::Scripts::RwManager::isRwWatching = false;

    // Heard again from the next frame's first note: the sound follows the ad before payments.
    const int32_t paidBeforeHeard = notes - run.stack().currentObjCount;
    // Some notes must be left to pay, or there would be nothing to hear.
    ASSERT_LT(paidBeforeHeard, notes);
    ASSERT_TRUE(run.RunUntil([&] { return run.ground("Field3").IsOpened(); }, 20.0));
    // Notes paid in silence are not sounded later: with 24 of 30 paid unheard, 6 ticks are due.
    EXPECT_EQ(Plays(run, GameSound::Pay), notes - paidBeforeHeard);
    EXPECT_EQ(Plays(run, GameSound::Open), 1);
}

TEST(LevelSoundTest, NotesCollectedInARowRiseInPitch) {
    test::LevelRun run;
    run.Load();
    run.Tap();
    run.Seconds(6.0);
    const glm::vec3 centre = run.ground("Field1").transform().position();
    ASSERT_TRUE(run.WalkTo(centre + glm::vec3(0.0f, 0.0f, 1.5f)));
    ASSERT_TRUE(run.WalkTo(centre + glm::vec3(0.0f, 0.0f, -1.5f)));
    // The run starts with no notes, so the stack's count equals the number collected.
    EXPECT_EQ(Plays(run, GameSound::Collect), run.stack().currentObjCount);
    EXPECT_GT(Plays(run, GameSound::Collect), 1);
    const auto* sounds = run.world().FindObjectOfType<Main::Scripts::GameSounds>();
    ASSERT_NE(sounds, nullptr);
    // The pitch starts from 1 and rises with the streak, but only up to the limit of kStreakSteps
    // steps.
    EXPECT_GT(sounds->collectPitch(), 1.0f);
    EXPECT_LE(sounds->collectPitch(), 1.0f + Main::Scripts::GameSounds::kStreakSteps *
                                                 Main::Scripts::GameSounds::kPitchPerStep);
}

}  // namespace
