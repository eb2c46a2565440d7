/*
 * Turns a request for a level or screen into a scene name and loads that scene over several
 * frames. The public loaders check that scene lists exist, pick a name and hand it to StartLoad,
 * which starts a routine with or without the loading scene. Both variants end in LoadSceneProcess,
 * which holds the target back until it is ready to activate. The level number itself lives in the
 * preferences store, not in this object.
 */
#include "game/framework/scene/GameManager.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/scene/GameSettings.h"

namespace Tavo::Corrin::SceneManagement {
namespace {

// How long a load keeps the current screen up at the least.
constexpr float kMinimumDisplaySeconds = 0.0f;
// Progress at which LoadSceneProcess lets the target scene activate.
constexpr float kLoadedProgress = 0.9f;

}  // namespace

void GameManager::OnCreate() {
    engine::World& world = sceneObject().world();
    world.KeepAcrossScenes(sceneObject());
    // This is a copy taken once, so a later SetSelectedSceneLoadSettings does not change the lists
    // used here.
    sceneLoadSettingsSo = GameSettings::SelectedSceneLoadSettings();
    sceneLoaded_ = world.scenes().sceneLoaded.Subscribe([](engine::Scene& scene, auto) {
        // The match is a case-sensitive substring test: "GameScene_03" raises the event,
        // "gamescene" does not.
        if (scene.name().find("GameScene") != std::string::npos) {
            OnGameSceneLoaded.Raise();
        }
    });
}

std::optional<std::string> GameManager::SceneNameOfLevel(const SceneLoadSettingsSO& settings,
                                                         int32_t level) {
    const auto tutorialCount = static_cast<int32_t>(settings.tutorialScenes.size());
    const bool afterTutorial = level > tutorialCount;
    const std::vector<SceneReference>& list =
        afterTutorial ? settings.gameSceneList : settings.tutorialScenes;
    const int32_t n = afterTutorial ? level - tutorialCount : level;
    const auto size = static_cast<int32_t>(list.size());
    // This has to come before the modulo below, as a remainder by zero is undefined.
    if (size == 0) {
        engine::Log::Error("No scene for level {}: the {} list is empty", level,
                           afterTutorial ? "game scene" : "tutorial scene");
        return std::nullopt;
    }
    // Maps the 1-based n to a 0-based index that wraps. With 3 tutorial and 5 game scenes, level 8
    // gives n = 5 and remainder 0, which is replaced by 5 for index 4; level 9 gives n = 6,
    // remainder 1 and index 0.
    const int32_t remainder = n % size;
    const int32_t index = (remainder != 0 ? remainder : size) - 1;
    if (index < 0) {
        engine::Log::Error("No scene for level {}: levels start at 1", level);
        return std::nullopt;
    }
    return list[static_cast<size_t>(index)].Name();
}

void GameManager::LoadCurrentLevelScene(bool showLoadingScene) {
    if (!sceneLoadSettingsSo) {
        engine::Log::Error("{}: no scene lists to load a level from", name());
        return;
    }
    const int32_t level = Main::Scripts::PlayerPrefKeys::CurrentLevel();
    if (const std::optional<std::string> scene = SceneNameOfLevel(*sceneLoadSettingsSo, level)) {
        StartLoad(*scene, showLoadingScene);
    }
}

void GameManager::LoadLevelSceneByLevelNo(int32_t levelNo, bool showLoadingScene) {
    // Stored first because LoadCurrentLevelScene reads the level back from the store. The number
    // stays stored even when no scene is found for it.
    Main::Scripts::PlayerPrefKeys::SetCurrentLevel(levelNo);
    LoadCurrentLevelScene(showLoadingScene);
}

void GameManager::LoadLevelSelectScene(bool showLoadingScene) {
    if (!sceneLoadSettingsSo) {
        engine::Log::Error("{}: no scene lists to load the level select scene from", name());
        return;
    }
    StartLoad(sceneLoadSettingsSo->levelSelectScene.Name(), showLoadingScene);
}

void GameManager::LoadAdventureUIScene() {
    if (!sceneLoadSettingsSo || sceneLoadSettingsSo->otherScenes.empty()) {
        engine::Log::Error("{}: no adventure scene in the scene lists", name());
        return;
    }
    StartLoad(sceneLoadSettingsSo->otherScenes.front().Name(), false);
}

void GameManager::StartLoad(const std::string& sceneName, bool showLoadingScene) {
    StartRoutine(showLoadingScene ? StartLoadSceneProcessWithLoadingScene(sceneName)
                                  : StartLoadSceneProcess(sceneName));
}

engine::Routine GameManager::StartLoadSceneProcess(std::string sceneName) {
    return LoadSceneProcess(std::move(sceneName), std::nullopt);
}

engine::Routine GameManager::StartLoadSceneProcessWithLoadingScene(std::string sceneName) {
    // Needs sceneLoadSettingsSo to be set; the loaders that can ask for a loading scene check it
    // before StartLoad.
    return LoadSceneProcess(std::move(sceneName), sceneLoadSettingsSo->loadingScene.Name());
}

// The names are taken by value because the routine outlives the call that started it, and
// references could dangle after the first co_await.
engine::Routine GameManager::LoadSceneProcess(std::string sceneName,
                                              std::optional<std::string> loadingScene) {
    co_await engine::NextFrame();
    float remainingDisplaySeconds = kMinimumDisplaySeconds;
    engine::SceneManager& scenes = sceneObject().world().scenes();
    if (loadingScene) {
        scenes.LoadSceneAsync(*loadingScene);
    }
    _asyncOperation = scenes.LoadSceneAsync(sceneName);
    _asyncOperation->allowSceneActivation = false;
    // The routine polls its own handle, so a second load that replaces _asyncOperation does not
    // redirect this loop.
    const std::shared_ptr<engine::AsyncOperation> load = _asyncOperation;
    while (!load->isDone() || remainingDisplaySeconds > 0.0f) {
        remainingDisplaySeconds -= engine::Time::deltaTime();
        // The last condition lets this block run once, so the loading scene is unloaded a single
        // time. The loop then goes on until the activated scene is done.
        if (load->progress() >= kLoadedProgress && remainingDisplaySeconds <= 0.0f &&
            !load->allowSceneActivation) {
            load->allowSceneActivation = true;
            if (loadingScene) {
                scenes.UnloadSceneAsync(*loadingScene);
            }
        }
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
}

}  // namespace Tavo::Corrin::SceneManagement
