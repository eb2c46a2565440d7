/*
 * Checks how a level ends through UIManager: what SuccessGame and FailGame do to the saved
 * progress, the panels and the level events. The fixture seeds the preferences, loads a HUD scene
 * and counts the LevelComplete and LevelFail events, so a test can tell one ending from a repeated
 * one. Whichever ending comes first wins, and prompt routines registered in PromptList run before
 * the success panel appears.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/routine/Routine.h"
#include "game/framework/scene/LevelManager.h"
#include "game/levels/UIManager.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/InGameUI.h"
#include "ui/hud/HudScene.h"

namespace {

using engine::Prefs;
using Tavo::Corrin::SceneManagement::LevelManager;
using Tavo::Corrin::UI::UIManager;

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The values are stored before the scene loads, so it starts from them. Those that a
        // completed level resets differ from their reset values, for example CapacityLevel goes
        // from 4 to 1, which makes each reset visible.
        Prefs::SetInt("CurrentLevel", 3);
        Prefs::SetInt("ReachedLevel", 3);
        Prefs::SetInt("CapacityLevel", 4);
        Prefs::SetInt("HarvestSpeed", 2);
        Prefs::SetInt("LevelStarted", 1);
        Prefs::SetInt("petrol", 3);
        Prefs::SetInt("PlayerMoney", 900);
        Prefs::SetInt("bankCredit", 250);
        scene.Load();
        completing = LevelManager::LevelComplete.Subscribe([this] { ++completions; });
        failing = LevelManager::LevelFail.Subscribe([this] { ++failures; });
    }
    [[nodiscard]] UIManager& manager() const { return *scene.hud.uiManager; }

    test::HudScene scene;
    int completions = 0;
    int failures = 0;
    // The subscriptions are kept as members because their callbacks write to this fixture's
    // counters.
    engine::Subscription completing;
    engine::Subscription failing;
};

TEST_F(UIManagerTest, CompletingALevelResetsItsProgressOnceAndShowsTheSuccessPanel) {
    ASSERT_EQ(UIManager::Instance(), &manager());
    manager().SuccessGame();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(manager().isContinueOrFailed);
    // The default of -1 is no value the level writes here, so a missing key cannot pass for a
    // stored 1 or 0.
    EXPECT_EQ(Prefs::GetInt("CapacityLevel", -1), 1);
    EXPECT_EQ(Prefs::GetInt("HarvestSpeed", -1), 1);
    EXPECT_EQ(Prefs::GetInt("LevelStarted", -1), 0);
    EXPECT_EQ(Prefs::GetInt("petrol", -1), 0);
    // The player's money loses its key altogether, while the bank credit of 250 below carries over
    // into the next level.
    EXPECT_FALSE(Prefs::HasKey("PlayerMoney"));
    EXPECT_EQ(Prefs::GetInt("bankCredit", -1), 250);
    EXPECT_EQ(Prefs::GetInt("CurrentLevel", -1), 4);
    EXPECT_TRUE(scene.inGameUI().successPanel->activeSelf());
    EXPECT_FALSE(scene.hud.currencyUI->sceneObject().activeSelf());

    // Whoever asks next, the level has ended already.
    manager().SuccessGame();
    manager().FailGame();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(Prefs::GetInt("CurrentLevel", -1), 4);
    EXPECT_FALSE(scene.inGameUI().failPanel->activeSelf());
}

// The order is the reverse of the test above: the failure comes first, so the later SuccessGame
// must neither count nor replace the panel, and CapacityLevel and PlayerMoney keep their seeded
// values.
TEST_F(UIManagerTest, FailingALevelShowsTheFailPanelAndKeepsTheProgress) {
    manager().FailGame();
    manager().FailGame();
    manager().SuccessGame();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(scene.inGameUI().failPanel->activeSelf());
    EXPECT_FALSE(scene.inGameUI().successPanel->activeSelf());
    EXPECT_EQ(Prefs::GetInt("CapacityLevel", -1), 4);
    EXPECT_EQ(Prefs::GetInt("PlayerMoney", -1), 900);
}

TEST_F(UIManagerTest, PromptRoutinesPlayInPriorityOrderBeforeTheSuccessPanel) {
    std::vector<std::string> played;
    auto prompt = [&played](std::string name) {
        // The routine reads its captures again after the wait. A coroutine lambda keeps captures
        // in the closure and not in the coroutine frame, so the closure has to live until the
        // routine ends.
        return [&played, name]() -> engine::Routine {
            played.push_back(name + " start");
            co_await engine::WaitSeconds(0.1f);
            played.push_back(name + " end");
        };
    };
    // The prompts are added in the opposite order to their priorities, so the result shows that
    // the lower number plays first whatever the order of registration.
    manager().PromptList.AddListener(prompt("second"), 5);
    manager().PromptList.AddListener(prompt("first"), 1);
    manager().SuccessGame();
    EXPECT_FALSE(scene.inGameUI().successPanel->activeSelf());
    // Two waits of 0.1 s played one after the other need a little over 0.2 s, so half a second
    // covers both prompts and the panel that follows.
    scene.Seconds(0.5f);
    EXPECT_EQ(played,
              (std::vector<std::string>{"first start", "first end", "second start", "second end"}));
    EXPECT_TRUE(scene.inGameUI().successPanel->activeSelf());
    // Played prompts leave the list, so they would not run again at a later ending.
    EXPECT_TRUE(manager().PromptList.IsNull());
}

}  // namespace
