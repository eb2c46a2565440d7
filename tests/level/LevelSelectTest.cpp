#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/levels/WorldMapUIController.h"
#include "game/levels/levelselect/LevelUI.h"
#include "game/levels/levelselect/LevelUIController.h"
#include "game/ui/RestartScene.h"
#include "level/LevelRun.h"

namespace {

using Main::Scripts::PlayerPrefKeys;
using Main::Scripts::GamePlay::WorldMap::WorldMapUIController;
using Tavo::Corrin::UI::LevelScene::LevelUI;
using Tavo::Corrin::UI::LevelScene::LevelUIController;

std::vector<LevelUI*> Buttons(engine::World& world) {
    std::vector<LevelUI*> buttons = world.FindObjectsOfType<LevelUI>();
    std::sort(buttons.begin(), buttons.end(),
              [](const LevelUI* a, const LevelUI* b) { return a->levelID < b->levelID; });
    return buttons;
}

// The panel a button shows; "" when it shows none or more than one.
std::string ShownPanel(const LevelUI& button) {
    std::string shown;
    int count = 0;
    for (const auto& [panel, name] : {std::pair{button.successPanel, "finished"},
                                      std::pair{button.currentLevelPanel, "current"},
                                      std::pair{button.lockedPanel, "locked"}}) {
        if (panel && panel->activeSelf()) {
            shown = name;
            ++count;
        }
    }
    return count == 1 ? shown : "";
}

// Five game scenes give ten buttons; with level 3 reached, 1 and 2 are finished, 3 is the
// current one and the rest are locked; unlocking all shows every level finished and open.
TEST(LevelSelectTest, TenButtonsShowFinishedCurrentAndLockedLevels) {
    for (const bool unlockAll : {false, true}) {
        SCOPED_TRACE(unlockAll ? "unlock all" : "as reached");
        test::LevelRun run;
        PlayerPrefKeys::SetReachedLevel(3);
        run.world().scenes().LoadSceneNow("LevelSelect");
        run.world().FindObjectsOfType<LevelUIController>().front()->UnlockAll = unlockAll;
        run.Frames(2);
        const std::vector<LevelUI*> buttons = Buttons(run.world());
        ASSERT_EQ(buttons.size(), 10u);
        for (size_t i = 0; i < buttons.size(); ++i) {
            const LevelUI& button = *buttons[i];
            const int32_t level = static_cast<int32_t>(i) + 1;
            SCOPED_TRACE("level " + std::to_string(level));
            EXPECT_EQ(button.levelID, level);
            EXPECT_EQ(button.levelText->text, std::to_string(level));
            EXPECT_TRUE(button.sceneObject().activeInHierarchy());
            const char* expected = unlockAll || level < 3 ? "finished"
                                   : level == 3           ? "current"
                                                          : "locked";
            EXPECT_EQ(ShownPanel(button), expected);
            EXPECT_EQ(button.button->IsInteractable(), unlockAll || level <= 3);
        }
    }
}

// A locked level does not answer a press; an open one stores its number and loads its scene;
// a press on another level while that loads is ignored.
TEST(LevelSelectTest, APressLoadsAnOpenLevelOnceAndLockedLevelsStayShut) {
    test::LevelRun run;
    PlayerPrefKeys::SetReachedLevel(3);
    PlayerPrefKeys::SetCurrentLevel(3);
    run.AddSceneLoader();
    run.Load("LevelSelect");
    std::vector<LevelUI*> buttons = Buttons(run.world());
    ASSERT_EQ(buttons.size(), 10u);
    run.TapOn(buttons[4]->transform());
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 3);
    EXPECT_FALSE(run.world().FindObjectsOfType<LevelUIController>().front()->isLoadingScene);

    // Level 2, then level 1 before the first has loaded.
    run.script().PointerDown(test::LevelRun::ScreenPointOf(buttons[1]->transform())).PointerUp();
    run.script().PointerDown(test::LevelRun::ScreenPointOf(buttons[0]->transform())).PointerUp();
    EXPECT_TRUE(run.RunUntil([&] { return run.activeScene() == "Tutorial2"; }, 2.0));
    run.Frames(30);
    EXPECT_EQ(run.activeScene(), "Tutorial2");
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 2);
    EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 3);
}

// The world map leads to the level list and back to the level being played, and to the
// adventure screen.
TEST(LevelSelectTest, TheWorldMapOpensTheLevelListWhichLeadsBackToTheLevel) {
    test::LevelRun run;
    PlayerPrefKeys::SetCurrentLevel(4);
    PlayerPrefKeys::SetReachedLevel(4);
    run.AddSceneLoader();
    run.Load("GameScene1");
    run.TapOn(WorldMapUIController::Instance()->worldMapOpenButton->transform());
    run.TapOn(WorldMapUIController::Instance()->levelSelectButton->transform());
    ASSERT_TRUE(run.RunUntil([&] { return run.activeScene() == "LevelSelect"; }, 2.0));
    run.Frames(2);
    EXPECT_EQ(Buttons(run.world()).size(), 10u);
    run.TapOn(run.world().FindObjectOfType<Tavo::Corrin::RestartScene>()->transform());
    ASSERT_TRUE(run.RunUntil([&] { return run.activeScene() == "GameScene1"; }, 2.0));
    run.Frames(2);

    run.TapOn(WorldMapUIController::Instance()->worldMapOpenButton->transform());
    run.TapOn(WorldMapUIController::Instance()->adventureButton->transform());
    EXPECT_TRUE(run.RunUntil([&] { return run.activeScene() == "Adventure"; }, 2.0));
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 4);
}

}  // namespace
