// The pause menu over the first level, driven headless as a player would: Esc or the HUD's
// button, then the menu's own buttons.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/audio/AudioSystem.h"
#include "engine/input/PauseKey.h"
#include "engine/prefs/Prefs.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/money/GroundID.h"
#include "game/money/StackMoney.h"
#include "game/ui/menu/PauseButton.h"
#include "game/ui/menu/PauseMenu.h"
#include "game/ui/menu/SettingsScreen.h"
#include "game/ui/sound/GameSoundBank.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/unlock/Unlockable.h"
#include "level/LevelRun.h"

namespace {

namespace GameSound = Main::Scripts::GameSound;
using Main::Scripts::PauseMenu;

// The level is loaded and the menu built anew for each test, so a pause or a changed setting in
// one test cannot carry over through these fields.
class PauseMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        run.world().System<engine::PauseKey>();
        run.Load();
        // Built only after the load, so that the menu stands over a level that is already there.
        menu = &PauseMenu::Build(run.world());
    }

    // Starts the level carrying the third field's price and stands on its unlock point.
    int32_t StandOnTheThirdFieldWithItsPrice() {
        // The price is read from the level that SetUp loaded. The second load is needed because
        // the stack is rebuilt from the saved wallet when a level starts.
        const int32_t price = run.unlockable("Field3").requirements[0].requiredAmount;
        engine::Prefs::SetInt("PlayerMoney", price);
        run.Load();
        run.Tap();
        EXPECT_TRUE(run.WalkTo(run.unlockPoint("Field3").transform().position()));
        // Two units make a note, so a price of 60 returns 30.
        return price / 2;
    }

    void PressEscape() {
        // The key is held for one frame and then released; the two frames run below let both
        // halves play out.
        run.script().KeyDown(engine::Key::Escape).WaitFrames(1).KeyUp(engine::Key::Escape);
        run.Frames(2);
    }

    [[nodiscard]] int64_t Plays(const char* sound) {
        return run.world().System<engine::AudioSystem>().plays().at(sound);
    }

    test::LevelRun run;
    PauseMenu* menu = nullptr;
};

// At about one note a frame, 0.2 s pays roughly a dozen of the 30 notes, so the pause falls in the
// middle of the payment.
TEST_F(PauseMenuTest, EscapeStopsAPaymentWithItsTicksUntilResumeAndThenItFinishes) {
    const int32_t notes = StandOnTheThirdFieldWithItsPrice();
    run.Seconds(0.2);
    ASSERT_GT(Plays(GameSound::Pay), 0);
    PressEscape();
    ASSERT_TRUE(run.world().paused());
    EXPECT_TRUE(menu->showing());

    // Read after the pause has taken hold, so notes paid during the frames of the key press do not
    // count as a change.
    const int32_t carried = run.stack().currentObjCount;
    const int64_t ticks = Plays(GameSound::Pay);
    const double gameTime = run.world().clock().time;
    // Two seconds would be enough to pay many more notes if the payment still ran.
    run.Seconds(2.0);
    EXPECT_EQ(run.stack().currentObjCount, carried);
    EXPECT_EQ(Plays(GameSound::Pay), ticks);
    // Compared exactly: the game clock must not advance at all.
    EXPECT_EQ(run.world().clock().time, gameTime);

    run.TapOn(menu->resumeButton->transform());
    EXPECT_FALSE(run.world().paused());
    EXPECT_FALSE(menu->showing());
    ASSERT_TRUE(run.RunUntil([&] { return run.ground("Field3").IsOpened(); }, 20.0));
    // The total includes the ticks from before the pause, so a note lost or sounded twice around
    // it would break the equality.
    EXPECT_EQ(Plays(GameSound::Pay), notes);
    EXPECT_EQ(Plays(GameSound::Open), 1);
}

TEST_F(PauseMenuTest, TheJoystickDoesNotWalkWhilePaused) {
    run.Tap();
    PressEscape();
    // Taken once paused, so movement before the pause is left out.
    const glm::vec3 before = run.playerPosition();
    run.script()
        .PointerDown(test::LevelRun::kScreenCentre)
        .PointerMove(test::LevelRun::kScreenCentre + glm::vec2(150.0f, 0.0f));
    run.Seconds(1.0);
    run.script().PointerUp();
    // The release is also played out while paused, before the position is compared.
    run.Frames(1);
    EXPECT_EQ(run.playerPosition(), before);
}

TEST_F(PauseMenuTest, TheHudButtonPausesAndSettingsChangeTheVolumeAndQuitEndsTheGame) {
    run.Tap();
    const auto* hudButton = run.world().FindObjectOfType<Main::Scripts::PauseButton>();
    ASSERT_NE(hudButton, nullptr);
    run.TapOn(hudButton->transform());
    ASSERT_TRUE(run.world().paused());

    run.TapOn(menu->settingsButton->transform());
    Main::Scripts::SettingsScreen& settings = *menu->settings;
    ASSERT_TRUE(settings.sceneObject().activeInHierarchy());
    // The settings screen takes the place of the menu's own panel, which returns with the back
    // button.
    EXPECT_FALSE(menu->menu->activeSelf());
    // A press in the middle of the music slider sets half the volume.
    const auto& store = run.world().System<engine::SettingsStore>();
    // Starting from full volume makes the later 0.5 a real change.
    ASSERT_EQ(store.settings().musicVolume, 1.0f);
    run.TapOn(settings.musicSlider->transform());
    EXPECT_NEAR(store.settings().musicVolume, 0.5f, 0.01f);
    EXPECT_NEAR(settings.musicSlider->value(), 0.5f, 0.01f);
    run.TapOn(settings.hapticsButton->transform());
    EXPECT_FALSE(store.settings().haptics);
    EXPECT_EQ(settings.hapticsButton->sceneObject().GetComponentInChildren<engine::Text>()->text,
              "Haptics: Off");

    run.TapOn(settings.backButton->transform());
    EXPECT_TRUE(menu->menu->activeSelf());
    // Going back leaves the settings but does not resume the game.
    EXPECT_TRUE(run.world().paused());
    run.TapOn(menu->quitButton->transform());
    // Quitting shows as a request on the world, which the test can still read afterwards.
    EXPECT_TRUE(run.world().quitRequested());
}

}  // namespace
