#pragma once

#include <optional>

#include "game/framework/scene/GameSettingsSO.h"
#include "game/framework/scene/SceneLoadSettingsSO.h"

namespace Tavo::Corrin {

// The game's settings, read from the packaged "GameSettings" asset on every access. Without
// the asset there are no scene lists and no level scenes. A value set during a run replaces
// the asset's for the rest of the run.
class GameSettings {
public:
    static constexpr const char* SETTINGSFILEPATH = "GameSettings";

    [[nodiscard]] static std::optional<GameSettingsSO> GameSettingsSo();

    [[nodiscard]] static std::optional<SceneLoadSettingsSO> SelectedSceneLoadSettings();
    static void SetSelectedSceneLoadSettings(SceneLoadSettingsSO settings);
    [[nodiscard]] static bool IsUsingLevelScene();
    static void SetIsUsingLevelScene(bool value);

    // Drops the values set during the run: the asset's values count again.
    static void ClearRunValues();
};

}  // namespace Tavo::Corrin
