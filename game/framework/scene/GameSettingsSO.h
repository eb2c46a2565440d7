#pragma once

#include <optional>

#include "engine/resources/JsonReader.h"
#include "game/framework/scene/SceneLoadSettingsSO.h"

namespace Tavo::Corrin {

// The "GameSettings" asset: which scene lists the game plays.
struct GameSettingsSO {
    // SelectedSceneLoadSettings may be absent or null (no scene lists); the flags are optional.
    [[nodiscard]] static GameSettingsSO Parse(const engine::JsonReader& asset);

    std::optional<SceneLoadSettingsSO> SelectedSceneLoadSettings;
    bool IsUsingLevelScene = false;
    bool IsDebugBuild = true;
};

}  // namespace Tavo::Corrin
