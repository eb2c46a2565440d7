/*
 * Answers settings queries from two sources: a value set during the run wins, otherwise the asset
 * is loaded anew. The run values live in one static object shared by all callers, with no locking.
 */
#include "game/framework/scene/GameSettings.h"

#include "game/framework/scene/SettingsAsset.h"

namespace Tavo::Corrin {
namespace {

// Being optional, the flag can tell "set to false" from "not set"; only the latter falls back to
// the asset.
struct RunValues {
    std::optional<SceneLoadSettingsSO> selectedSceneLoadSettings;
    std::optional<bool> isUsingLevelScene;
};

RunValues& Run() {
    static RunValues values;
    return values;
}

}  // namespace

std::optional<GameSettingsSO> GameSettings::GameSettingsSo() {
    return LoadSettingsAsset<GameSettingsSO>(SETTINGSFILEPATH);
}

std::optional<SceneLoadSettingsSO> GameSettings::SelectedSceneLoadSettings() {
    if (Run().selectedSceneLoadSettings) {
        return Run().selectedSceneLoadSettings;
    }
    std::optional<GameSettingsSO> settings = GameSettingsSo();
    return settings ? std::move(settings->SelectedSceneLoadSettings) : std::nullopt;
}

void GameSettings::SetSelectedSceneLoadSettings(SceneLoadSettingsSO settings) {
    Run().selectedSceneLoadSettings = std::move(settings);
}

bool GameSettings::IsUsingLevelScene() {
    if (Run().isUsingLevelScene) {
        return *Run().isUsingLevelScene;
    }
    const std::optional<GameSettingsSO> settings = GameSettingsSo();
    return settings && settings->IsUsingLevelScene;
}

void GameSettings::SetIsUsingLevelScene(bool value) {
    Run().isUsingLevelScene = value;
}

void GameSettings::ClearRunValues() {
    // Assigning a fresh RunValues empties both overrides together.
    Run() = {};
}

}  // namespace Tavo::Corrin
