/*
 * Times the level's opening landing and its closing take-off, and checks when the landing is
 * skipped. The tests run frames until a condition holds and add up the time inside that condition,
 * then compare the sum with the expected length. What decides between landing and skipping is the
 * saved state, so the tests either start with empty preferences or share a data folder between
 * runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/levels/StartGameManager.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/ui/CameraManager.h"
#include "game/ui/InGameUI.h"
#include "game/unlock/UnlockTrigger.h"
#include "level/LevelRun.h"
#include "support/TempDir.h"

namespace {

using Cutscene::StartGameManager;
using Main::Scripts::PlayerPrefKeys;

// The landing: 2.5 s flying in, 0.26 s before the jump, 4 s under the parachute, the 0.2 s
// drop and 2 s standing.
constexpr double kOpeningSeconds = 8.96;

// False also when no StartGameManager exists, so it can be polled at any moment. It takes no
// arguments and is passed to RunUntil as it stands.
bool CanStart() {
    const StartGameManager* opening = StartGameManager::Instance();
    return opening && opening->CanStart();
}

size_t NotesOn(const Main::Scripts::SpawnMoney& field) {
    size_t notes = 0;
    // Empty entries and notes that are switched off stay in the list without being counted.
    for (const auto& note : field._createdObjects) {
        notes += note && note->sceneObject().activeInHierarchy() ? 1 : 0;
    }
    return notes;
}

bool StartCamOn() {
    const auto* cameras = Main::Scripts::CameraManager::Instance();
    return cameras && cameras->StartCam() && cameras->StartCam()->activeSelf();
}

// A fresh level: the plane brings the character down by parachute while the player waits and
// the open field fills, then the player takes over.
TEST(OpeningCutsceneTest, TheFirstStartLandsByParachuteWhileTheOpenFieldFillsFast) {
    test::LevelRun run;
    // The preferences are new and in memory, so no earlier start is recorded and the cutscene
    // runs.
    run.Load("GameScene1", test::LevelRun::Opening::Plays);
    const Main::Scripts::SpawnMoney& field = run.spawner("Field1");
    const engine::SceneObject& point = run.unlockPoint("Field2").sceneObject();
    EXPECT_FALSE(CanStart());
    EXPECT_TRUE(StartCamOn());
    EXPECT_FLOAT_EQ(field.moneyInHowManySecond, 0.1f);
    EXPECT_FALSE(point.activeSelf()) << "the unlock points wait for the landing";

    const glm::vec3 start = run.playerPosition();
    // This walk is meant to fail: it pushes the joystick for the full 3 s, or 180 frames, while
    // the player has no control.
    EXPECT_FALSE(run.WalkTo(start + glm::vec3(3.0f, 0.0f, 0.0f), 0.25f, 3.0))
        << "the player moved during the cutscene";
    EXPECT_NEAR(glm::distance(run.playerPosition(), start), 0.0f, 1e-3f);
    const auto* hud = Tavo::Corrin::UI::UIManager::Instance()->InGameUI.get();
    EXPECT_FALSE(hud->isEntered) << "a push during the cutscene does not start the level";

    // Starts at 3.0 to count the walk above. The frame run by Load and the one after the finger
    // lifts are left out, and the condition adds a frame before its first test, so the sum is one
    // frame short of the real time. The tolerance of 0.1 s is six frames.
    double seconds = 3.0;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            seconds += test::LevelRun::kFrame;
            return CanStart();
        },
        10.0));
    EXPECT_NEAR(seconds, kOpeningSeconds, 0.1);
    // 8.96 s at one note every 0.1 s makes about 89, so 80 leaves room for a late start.
    EXPECT_GE(NotesOn(field), 80u) << "a note every 0.1 s for about 9 s";
    EXPECT_FLOAT_EQ(field.moneyInHowManySecond, 0.5f) << "the field's own pace again";
    EXPECT_TRUE(point.activeSelf());
    EXPECT_FALSE(StartCamOn());
    EXPECT_EQ(engine::Prefs::GetInt("LevelStarted", 0), 1);
    // The same target that could not be reached during the cutscene, which shows that control has
    // passed to the player.
    EXPECT_TRUE(run.WalkTo(start + glm::vec3(3.0f, 0.0f, 0.0f)));
}

TEST(OpeningCutsceneTest, ALevelStartedBeforeSkipsItAndAWonLevelPlaysItAgain) {
    // Declared before the runs, so it outlives them all and the folder is still there when the
    // last one closes its preferences.
    const test::TempDir data;
    {
        // Each run has its own block because the preferences are global: one run has to close them
        // before the next opens the same folder.
        test::LevelRun first(data.Path());
        first.Load("GameScene1", test::LevelRun::Opening::Plays);
        // The landing takes 8.96 s, so the limit of 10 s leaves about a second to spare.
        ASSERT_TRUE(first.RunUntil(CanStart, 10.0));
    }
    {
        test::LevelRun again(data.Path());
        again.Load("GameScene1", test::LevelRun::Opening::Plays);
        // The opening was allowed to play, so only the start saved by the first run can have
        // skipped it.
        EXPECT_TRUE(CanStart());
        EXPECT_FALSE(StartCamOn());
        // Winning is what makes the saved start stop counting, as the third run shows.
        Tavo::Corrin::UI::UIManager::Instance()->SuccessGame();
    }
    test::LevelRun next(data.Path());
    next.Load("GameScene1", test::LevelRun::Opening::Plays);
    EXPECT_FALSE(CanStart()) << "the next level opens with its own landing";
}

// Opening the main expansion sends the character to the plane; the level is won as the plane
// flies off, 4.9 s later, and only then does the success panel show.
TEST(OpeningCutsceneTest, TheTakeOffWinsTheLevelFourPointNineSecondsAfterTheOpening) {
    test::LevelRun run;
    // The level, money and petrol are stored after the run has opened the preferences and before
    // Load, so the level starts with them.
    PlayerPrefKeys::SetCurrentLevel(10);
    engine::Prefs::SetInt("PlayerMoney", 2048);
    engine::Prefs::SetInt("petrol", 3);
    run.Load();
    run.Tap();
    ASSERT_TRUE(run.WalkTo(run.unlockPoint("NorthMeadow").transform().position()));
    // Standing on the point pays over time, so the opening is awaited; the clock below starts once
    // the ground is open.
    ASSERT_TRUE(run.RunUntil([&] { return run.ground("NorthMeadow").IsOpened(); }, 20.0));
    const auto* hud = Tavo::Corrin::UI::UIManager::Instance()->InGameUI.get();
    double seconds = 0.0;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            seconds += test::LevelRun::kFrame;
            // Checked in every frame of the wait, not just at its end. The guard stops at 4.8 s, a
            // little before the expected 4.9 s, so that a win slightly early is not reported as a
            // panel shown too soon.
            EXPECT_FALSE(seconds < 4.8 && hud->successPanel->activeSelf())
                << "the success panel showed during the take-off";
            // The stored level moving from 10 to 11 marks the moment of the win.
            return PlayerPrefKeys::CurrentLevel() == 11;
        },
        8.0));
    EXPECT_NEAR(seconds, 4.9, 0.05);
    // The panel is given two more frames to appear after the level number changes.
    run.Frames(2);
    EXPECT_TRUE(hud->successPanel->activeSelf());
}

}  // namespace
