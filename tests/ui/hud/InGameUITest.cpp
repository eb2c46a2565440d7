/*
 * Checks the in-game screen's flow from waiting, through the start of a level and a visit to the
 * bank, to the end panels. A tap or a joystick push starts the level; opening the bank suspends
 * the player's contacts and hides the counters, and closing it leaves the contacts waiting for the
 * next touch. Most tests act on the scene loaded in SetUp and read flags, active states or log
 * lines. Start events arrive through subscriptions that the fixture holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bank/BankUI.h"
#include "game/framework/scene/LevelManager.h"
#include "game/petrol/PetrolUI.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/InGameUI.h"
#include "ui/hud/HudScene.h"

namespace {

using Tavo::Corrin::SceneManagement::LevelManager;
using Tavo::Corrin::UI::InGame::InGameUI;

class InGameUITest : public ::testing::Test {
protected:
    void SetUp() override { scene.Load(); }

    // Counts the level starts the HUD causes.
    struct Starts {
        int hud = 0;
        int level = 0;
    };
    // The subscriptions are kept in members to last for the whole test. The returned reference
    // sees later counts, so it can be taken before the start happens.
    Starts& CountStarts() {
        hudStart = scene.inGameUI().OnLevelStart.Subscribe([this] { ++starts.hud; });
        levelStart = LevelManager::LevelStart.Subscribe([this] { ++starts.level; });
        return starts;
    }
    // Looks at the widget's own switch alone; a hidden parent does not change the answer.
    [[nodiscard]] bool Shown(const engine::Component& widget) const {
        return widget.sceneObject().activeSelf();
    }

    test::HudScene scene;
    Starts starts;
    engine::Subscription hudStart;
    engine::Subscription levelStart;
};

TEST_F(InGameUITest, AtStartTheFixedChildrenAreFoundAndOnlyTheTapToStartAreaShows) {
    InGameUI& hud = scene.inGameUI();
    ASSERT_TRUE(hud.tapToStartEventTrigger);
    ASSERT_TRUE(hud.tapToRetryBtn);
    ASSERT_TRUE(hud.tapToContinueBtn);
    ASSERT_TRUE(hud.levelText);
    EXPECT_EQ(hud.InGameUIPanel.get(), &hud.transform());
    EXPECT_EQ(hud.successPanel->name(), "FullscreenSuccess");
    EXPECT_EQ(hud.failPanel->name(), "FullscreenFail");
    EXPECT_TRUE(Shown(*hud.tapToStartEventTrigger));
    EXPECT_FALSE(hud.successPanel->activeSelf());
    EXPECT_FALSE(hud.failPanel->activeSelf());
    EXPECT_FALSE(Shown(scene.bankUI()));
    // Nothing is stored yet, so the bar shows level 1.
    EXPECT_EQ(hud.levelText->text, "LEVEL 1");
}

// Does not use the fixture, because the level must be stored after the preferences open and before
// Load, and SetUp would already have loaded.
TEST(InGameUILevelTextTest, TheLevelBarShowsTheStoredLevel) {
    test::HudScene scene;
    engine::Prefs::SetInt("CurrentLevel", 12);
    scene.Load();
    EXPECT_EQ(scene.inGameUI().levelText->text, "LEVEL 12");
}

TEST_F(InGameUITest, ATapOnTheTapToStartAreaStartsTheLevelOnce) {
    InGameUI& hud = scene.inGameUI();
    Starts& counted = CountStarts();
    // The middle of the 1125 by 2436 reference screen, inside the tap-to-start area.
    scene.Tap({562.0f, 1218.0f});
    EXPECT_TRUE(hud.isStarted);
    EXPECT_FALSE(Shown(*hud.tapToStartEventTrigger));
    EXPECT_TRUE(LevelManager::IsLevelPlaying);
    // A second call and then a joystick push both ask for a start again; neither may raise the
    // events a second time.
    hud.TapToStart();
    hud.floatingJoystick->input = {0.0f, 1.0f};
    scene.Frames(2);
    EXPECT_EQ(counted.hud, 1);
    EXPECT_EQ(counted.level, 1);
}

TEST_F(InGameUITest, TheFirstJoystickPushAboveATenthStartsTheLevel) {
    // The length of the push counts, not its parts: 0.08 on both axes has a length of about 0.113
    // and starts, while exactly 0.1 on one axis does not.
    const struct {
        glm::vec2 push;
        bool starts;
    } cases[] = {
        {{0.1f, 0.0f}, false},  {{0.0f, -0.1f}, false}, {{0.0f, 0.0f}, false},
        {{0.08f, 0.08f}, true}, {{0.0f, 1.0f}, true},
    };
    for (const auto& c : cases) {
        // A level can start once, so each push needs a scene that has not started.
        test::HudScene fresh;
        fresh.Load();
        InGameUI& hud = fresh.inGameUI();
        hud.floatingJoystick->input = c.push;
        fresh.Frames(1);
        EXPECT_EQ(hud.isStarted, c.starts) << c.push.x << ", " << c.push.y;
        EXPECT_EQ(hud.isEntered, c.starts) << c.push.x << ", " << c.push.y;
        EXPECT_EQ(Shown(*hud.tapToStartEventTrigger), !c.starts);
    }
}

TEST_F(InGameUITest, TheBankScreenSuspendsContactsAndTheNextTouchAfterItClosesRearmsThem) {
    InGameUI& hud = scene.inGameUI();
    hud.TapToStart();
    // Set by hand, since no contact with a bank takes place in this scene; closing the screen must
    // clear it.
    scene.player->isTriggeredWithBank = true;

    hud.OpenBankUI();
    EXPECT_TRUE(Shown(scene.bankUI()));
    EXPECT_TRUE(scene.bankCamera->activeSelf());
    EXPECT_FALSE(scene.contacts->canTrigger);
    EXPECT_FALSE(Shown(*scene.hud.currencyUI));
    EXPECT_FALSE(Shown(*scene.hud.petrolUI));
    // The readouts the player watches are not part of the hidden counters.
    EXPECT_TRUE(scene.hud.currencyUI->moneyText->sceneObject().activeInHierarchy());

    // Given a different scale so that the return to 1 on closing can be seen.
    scene.bankUI().transform().SetLocalScale(glm::vec3(1.2f));
    hud.CloseBankUI();
    EXPECT_FALSE(Shown(scene.bankUI()));
    EXPECT_EQ(scene.bankUI().transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(scene.bankCamera->activeSelf());
    EXPECT_FALSE(scene.player->isTriggeredWithBank);
    // Frames without a touch must not rearm the contacts; they stay off and only wait, with
    // canTriggerClickable set.
    scene.Frames(3);
    EXPECT_FALSE(scene.contacts->canTrigger);
    EXPECT_TRUE(scene.contacts->canTriggerClickable);

    scene.Tap({562.0f, 1600.0f});
    // The touch turns contacts on again and uses up the waiting flag.
    EXPECT_TRUE(scene.contacts->canTrigger);
    EXPECT_FALSE(scene.contacts->canTriggerClickable);
}

TEST_F(InGameUITest, TouchingTheJoystickWhileAtTheBankClosesItAndTheWalkGoesOn) {
    InGameUI& hud = scene.inGameUI();
    hud.TapToStart();
    hud.OpenBankUI();
    scene.script->PointerDown({562.0f, 1500.0f});
    scene.Frames(1);
    // Drags 200 units from where the finger landed, which gives the joystick a push while the bank
    // is still open.
    scene.script->PointerMove({562.0f, 1700.0f});
    scene.Seconds(0.5f);
    EXPECT_FALSE(Shown(scene.bankUI()));
    EXPECT_TRUE(scene.movement->canMove);
    // The contacts still wait here: the touch that closed the bank does not also count as the next
    // touch.
    EXPECT_TRUE(scene.contacts->canTriggerClickable);
    scene.script->PointerUp();
    scene.Frames(1);
}

TEST_F(InGameUITest, ClosingAScreenShowsTheWorldMapButtonAndOpeningSpinnersShowsThemAll) {
    InGameUI& hud = scene.inGameUI();
    // The button and the spinners are made by the test, hidden at first, and handed to the screen,
    // so a change in their state comes from its methods.
    engine::SceneObject& map = scene.world.CreateObject("WorldMapButton");
    map.SetActive(false);
    hud.worldMapUI = map;
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject& spinner = scene.world.CreateObject("Spinner");
        spinner.SetActive(false);
        hud.spinnerArray.emplace_back(spinner);
    }
    hud.OpenBankUI();
    hud.CloseBankUI();
    EXPECT_TRUE(map.activeSelf());
    hud.OpenAllSpinners();
    for (const auto& spinner : hud.spinnerArray) {
        EXPECT_TRUE(spinner->activeSelf());
    }
}

TEST_F(InGameUITest, TheEndPanelsShowAndContinueOrRetryReloadsOnlyOnce) {
    InGameUI& hud = scene.inGameUI();
    hud.OpenSuccessPanel();
    EXPECT_TRUE(hud.successPanel->activeSelf());
    EXPECT_FALSE(Shown(*scene.hud.currencyUI));
    hud.OpenFailPanel();
    EXPECT_TRUE(hud.failPanel->activeSelf());

    // No scene loader in this scene: each reload that gets past the guard says so.
    engine::LogCapture log;
    // Both panels are open and cover the screen, so the success panel is put away to let the tap
    // reach the retry button.
    hud.successPanel->SetActive(false);
    scene.Tap(test::HudScene::CentreOf(*hud.tapToRetryBtn));
    EXPECT_EQ(log.Count("No scene loader"), 1);
    hud.successPanel->SetActive(true);
    scene.Tap(test::HudScene::CentreOf(*hud.tapToContinueBtn));
    // The first tap set isTyringLoadScene, so this direct call, like the tap on continue before
    // it, requests no further reload and the log count stays at 1.
    hud.TapToRetry();
    EXPECT_TRUE(hud.isTyringLoadScene);
    EXPECT_EQ(log.Count("No scene loader"), 1);
}

TEST_F(InGameUITest, TheFillBarIsLookedUpAmongTheChildrenAndItsAbsenceIsLogged) {
    engine::LogCapture log;
    // The built HUD has no such child, so the lookup returns null and logs the path it searched,
    // once for the one call.
    EXPECT_EQ(scene.inGameUI().FillBar(), nullptr);
    EXPECT_EQ(log.Count("UISystems/InGameUI/Fillbar"), 1);
}

}  // namespace
