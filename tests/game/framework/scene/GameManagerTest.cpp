/*
 * Level numbers are turned into scene names and then into real scene loads. The first tests call
 * the mapping directly with made-up lists; the others start a boot scene whose manager gets its
 * lists from a settings file in a temporary assets folder. Loads run over several frames, so these
 * tests ask for a scene, step the world and then compare the active scene, the recorded loads and
 * the count of game-scene notifications. The manager must outlive scene changes, since later
 * requests go through the same instance.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/scene/GameManager.h"
#include "game/framework/scene/GameSettings.h"
#include "support/AssetsFolder.h"

namespace {

using engine::Prefs;
using Main::Scripts::PlayerPrefKeys;
using Tavo::Corrin::SceneLoadSettingsSO;
using Tavo::Corrin::SceneReference;
using Tavo::Corrin::SceneManagement::GameManager;
constexpr float kFrame = 1.0f / 60.0f;

SceneLoadSettingsSO Lists(int tutorials, int games) {
    SceneLoadSettingsSO settings;
    settings.loadingScene = SceneReference("scenes/Loading");
    settings.levelSelectScene = SceneReference("scenes/LevelSelect");
    settings.otherScenes.emplace_back("scenes/Adventure");
    for (int i = 1; i <= tutorials; ++i) {
        // Names are numbered from 1 and carry a folder, which the mapping has to drop:
        // "scenes/Tutorial1" is expected back as "Tutorial1".
        settings.tutorialScenes.emplace_back("scenes/Tutorial" + std::to_string(i));
    }
    for (int i = 1; i <= games; ++i) {
        settings.gameSceneList.emplace_back("scenes/GameScene" + std::to_string(i));
    }
    return settings;
}

TEST(GameManagerSceneOfLevelTest, TutorialScenesFirstThenTheGameScenesInACycle) {
    // Past the tutorials, the game scene index is (level - tutorials - 1) modulo the number of
    // game scenes. With 2 tutorials and 4 games, level 7 gives 4 mod 4 = 0, the first scene again;
    // with none and 3, level 5 gives 4 mod 3 = 1, GameScene2.
    const struct {
        int tutorials;
        int games;
        int32_t level;
        const char* scene;
    } cases[] = {
        {2, 4, 1, "Tutorial1"},  {2, 4, 2, "Tutorial2"},   {2, 4, 3, "GameScene1"},
        {2, 4, 6, "GameScene4"}, {2, 4, 7, "GameScene1"},  {3, 5, 3, "Tutorial3"},
        {3, 5, 4, "GameScene1"}, {3, 5, 8, "GameScene5"},  {3, 5, 9, "GameScene1"},
        {0, 1, 1, "GameScene1"}, {0, 1, 57, "GameScene1"}, {0, 3, 5, "GameScene2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameManager::SceneNameOfLevel(Lists(c.tutorials, c.games), c.level), c.scene)
            << c.tutorials << " tutorials, " << c.games << " games, level " << c.level;
    }
}

TEST(GameManagerSceneOfLevelTest, AnEmptyListOrALevelBelowOneHasNoScene) {
    const struct {
        int tutorials;
        int games;
        int32_t level;
        const char* error;
    } cases[] = {
        {0, 0, 1, "No scene for level 1: the game scene list is empty"},
        {2, 0, 3, "No scene for level 3: the game scene list is empty"},
        {0, 0, 0, "No scene for level 0: the tutorial scene list is empty"},
        {2, 4, -1, "No scene for level -1: levels start at 1"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps an earlier case's error out of the comparison.
        engine::LogCapture capture;
        EXPECT_EQ(GameManager::SceneNameOfLevel(Lists(c.tutorials, c.games), c.level),
                  std::nullopt);
        EXPECT_EQ(capture.Texts(), std::vector<std::string>{c.error});
    }
}

// A boot scene with the game manager, and tiny scenes that record their loading.
class GameManagerTest : public ::testing::Test {
protected:
    GameManagerTest() {
        Prefs::OpenInMemory();
        // The settings must be on disk before Boot loads below, because the manager picks them up
        // as that scene comes up.
        assets.Write("settings/GameSettings.json", R"({"SelectedSceneLoadSettings": {
            "splashScene": "scenes/Splash", "levelSelectScene": "scenes/LevelSelect",
            "loadingScene": "scenes/Loading", "tutorialScenes": ["scenes/TutorialScene1"],
            "gameSceneList": ["scenes/GameScene1", "scenes/GameScene2"],
            "otherScenes": ["scenes/Adventure"]}})");
        world.scenes().Register("Boot", [this](engine::Scene&) {
            world.CreateObject("GameManager").AddComponent<GameManager>();
        });
        for (const char* name : {"TutorialScene1", "GameScene1", "GameScene2", "Loading",
                                 "LevelSelect", "Adventure"}) {
            // Each scene notes its own name when it is built, so loaded shows which scenes were
            // built and in what order; Boot is left out.
            world.scenes().Register(name, [this, name](engine::Scene&) { loaded.push_back(name); });
        }
        world.scenes().LoadSceneNow("Boot");
    }
    ~GameManagerTest() override { Prefs::Close(); }

    // Steps until no load is pending; the active scene's name then.
    std::string Settle(int maxFrames = 30) {
        // The full count of frames runs whatever the loads are doing, 30 frames or half a second
        // by default, so a load has to fit into that.
        for (int i = 0; i < maxFrames; ++i) {
            world.Step(kFrame);
        }
        return world.scenes().activeScene().name();
    }

    test::AssetsFolder assets;
    engine::World world;
    std::vector<std::string> loaded;
    int gameScenesLoaded = 0;
    // The event is shared by all managers; holding the subscription as a member ties it to this
    // fixture and its counter.
    engine::Subscription gameSceneLoaded =
        GameManager::OnGameSceneLoaded.Subscribe([this] { ++gameScenesLoaded; });
};

TEST_F(GameManagerTest, LoadsTheStoredLevelsSceneAndSurvivesTheLoad) {
    PlayerPrefKeys::SetCurrentLevel(3);
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->sceneLoadSettingsSo.has_value());
    manager->LoadCurrentLevelScene(false);
    // With one tutorial and two game scenes, level 3 gives (3 - 1 - 1) mod 2 = 1, the second game
    // scene.
    EXPECT_EQ(Settle(), "GameScene2");
    EXPECT_EQ(loaded, std::vector<std::string>{"GameScene2"});
    // The same pointer after the change of scene shows that the manager was carried over and not
    // rebuilt.
    EXPECT_EQ(GameManager::Instance(), manager);
    EXPECT_EQ(gameScenesLoaded, 1);
}

TEST_F(GameManagerTest, HoldsActivationUntilTheLoadIsReadyAndWaitsAFrameFirst) {
    GameManager::Instance()->LoadCurrentLevelScene(false);
    world.Step(kFrame);  // the routine's first frame: nothing asked yet
    world.Step(kFrame);  // the load starts
    EXPECT_EQ(world.scenes().activeScene().name(), "Boot");
    // Nothing is stored, so the level defaults to 1, which is the tutorial scene.
    EXPECT_EQ(Settle(), "TutorialScene1");
}

TEST_F(GameManagerTest, TheLoadingSceneShowsUntilTheLevelActivates) {
    PlayerPrefKeys::SetCurrentLevel(2);
    GameManager::Instance()->LoadCurrentLevelScene(true);
    std::vector<std::string> active;
    for (int i = 0; i < 20; ++i) {
        world.Step(kFrame);
        // Only changes are recorded, so the list reads as the sequence of active scenes however
        // many frames each one lasted.
        if (active.empty() || active.back() != world.scenes().activeScene().name()) {
            active.push_back(world.scenes().activeScene().name());
        }
    }
    EXPECT_EQ(active, (std::vector<std::string>{"Boot", "Loading", "GameScene1"}));
    // The loading scene must be unloaded as well as replaced, leaving the level as the only scene.
    EXPECT_EQ(world.scenes().GetSceneByName("Loading"), nullptr);
    EXPECT_EQ(world.scenes().sceneCount(), 1);
}

TEST_F(GameManagerTest, ChoosingALevelStoresItAndLoadsItsScene) {
    GameManager::Instance()->LoadLevelSceneByLevelNo(4, false);
    // The level is stored by the call itself, before any frame has run.
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 4);
    // Level 4 wraps round: (4 - 1 - 1) mod 2 = 0, the first game scene.
    EXPECT_EQ(Settle(), "GameScene1");
}

TEST_F(GameManagerTest, LevelSelectAndAdventureScenes) {
    GameManager::Instance()->LoadLevelSelectScene(false);
    EXPECT_EQ(Settle(), "LevelSelect");
    GameManager::Instance()->LoadAdventureUIScene();
    EXPECT_EQ(Settle(), "Adventure");
    // Neither name contains "GameScene", so no notification is expected.
    EXPECT_EQ(gameScenesLoaded, 0);
}

TEST_F(GameManagerTest, OnlyScenesWithGameSceneInTheirNameRaiseTheNotification) {
    // The match is case-sensitive and may sit anywhere in the name: "MyGameSceneX" counts, while
    // "Gamescene1" and "Game Scene" do not.
    const struct {
        const char* scene;
        bool raises;
    } cases[] = {
        {"GameScene1", true},  {"BonusGameScene", true}, {"MyGameSceneX", true},
        {"Gamescene1", false}, {"Game Scene", false},    {"Loading", false},
    };
    for (const auto& c : cases) {
        world.scenes().Register(c.scene, [](engine::Scene&) {});
        // Resetting the counter makes each case expect exactly 1 or 0, whatever came before.
        gameScenesLoaded = 0;
        world.scenes().LoadSceneNow(c.scene);
        EXPECT_EQ(gameScenesLoaded, c.raises ? 1 : 0) << c.scene;
    }
}

TEST_F(GameManagerTest, WithoutSceneListsNothingLoads) {
    // The first manager has already read its settings, so removing the file affects only the one
    // made by the next boot.
    std::filesystem::remove(assets.Path() / "settings" / "GameSettings.json");
    world.scenes().LoadSceneNow("Boot");  // a second boot: a manager without settings
    std::vector<GameManager*> managers = world.FindObjectsOfType<GameManager>();
    // The first manager survived the second boot, so there are two; the test takes the last one as
    // the new one without settings.
    ASSERT_EQ(managers.size(), 2u);
    GameManager& bare = *managers.back();
    EXPECT_FALSE(bare.sceneLoadSettingsSo.has_value());
    // Starting the capture after the boot keeps anything logged while loading out of the
    // comparison.
    engine::LogCapture capture;
    bare.LoadCurrentLevelScene(true);
    EXPECT_EQ(capture.Texts(),
              std::vector<std::string>{"GameManager: no scene lists to load a level from"});
    EXPECT_EQ(Settle(), "Boot");
    EXPECT_TRUE(loaded.empty());
}

TEST_F(GameManagerTest, AnEmptyGameSceneListLoadsNothing) {
    // This file is readable but its lists are empty, so the manager does have settings and fails
    // later, at choosing a scene, with other messages than when it has none.
    assets.Write("settings/GameSettings.json", R"({"SelectedSceneLoadSettings": {
        "splashScene": "", "levelSelectScene": "", "loadingScene": "scenes/Loading",
        "tutorialScenes": [], "gameSceneList": [], "otherScenes": []}})");
    world.scenes().LoadSceneNow("Boot");
    GameManager& manager = *world.FindObjectsOfType<GameManager>().back();
    engine::LogCapture capture;
    manager.LoadCurrentLevelScene(false);
    manager.LoadAdventureUIScene();
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{
                                   "No scene for level 1: the game scene list is empty",
                                   "GameManager: no adventure scene in the scene lists",
                               }));
    // Both requests were refused before a load began, so stepping on leaves the boot scene active.
    EXPECT_EQ(Settle(), "Boot");
}

}  // namespace
