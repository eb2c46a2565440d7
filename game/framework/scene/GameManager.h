#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "game/framework/scene/SceneLoadSettingsSO.h"
#include "game/framework/singleton/Singleton.h"

namespace Tavo::Corrin::SceneManagement {

// The scene loader of the boot scene. It survives every scene load and maps a level number
// to its scene: the tutorial scenes for the first levels, then the game scenes in a cycle.
// Loads replace the loaded scenes, optionally showing the loading scene meanwhile.
class GameManager : public Singleton<GameManager> {
public:
    // Loads the scene of the stored "CurrentLevel".
    void LoadCurrentLevelScene(bool showLoadingScene);
    // Stores levelNo as "CurrentLevel", then loads its scene.
    void LoadLevelSceneByLevelNo(int32_t levelNo, bool showLoadingScene);
    void LoadLevelSelectScene(bool showLoadingScene);
    // Loads the adventure screen (entry 0 of otherScenes), without the loading scene.
    void LoadAdventureUIScene();
    // The store-review prompt after the first journey; this game has no store to review in.
    static void RequestStoreReviewPrompt() {}

    // The name of the scene that plays `level`, or none (with an error line) when its list is
    // empty. With 3 tutorial and 5 game scenes: levels 1-3 play the tutorial scenes, level 4
    // the first game scene, level 8 the fifth, level 9 the first again.
    [[nodiscard]] static std::optional<std::string> SceneNameOfLevel(
        const SceneLoadSettingsSO& settings, int32_t level);

    // Raised whenever a scene whose name contains "GameScene" has loaded.
    static inline engine::Event<> OnGameSceneLoaded;

    // Taken from the game settings when created; none without scene lists.
    std::optional<SceneLoadSettingsSO> sceneLoadSettingsSo;

protected:
    void OnCreate() override;

private:
    void StartLoad(const std::string& sceneName, bool showLoadingScene);
    engine::Routine StartLoadSceneProcess(std::string sceneName);
    engine::Routine StartLoadSceneProcessWithLoadingScene(std::string sceneName);
    // The load itself; with a loading scene, that scene shows until the target activates.
    engine::Routine LoadSceneProcess(std::string sceneName,
                                     std::optional<std::string> loadingScene);

    std::shared_ptr<engine::AsyncOperation> _asyncOperation;
    engine::Subscription sceneLoaded_;
};

}  // namespace Tavo::Corrin::SceneManagement
