/*
 * Builds the game settings from JSON, leaving defaults where optional entries are absent.
 */
#include "game/framework/scene/GameSettingsSO.h"

namespace Tavo::Corrin {

GameSettingsSO GameSettingsSO::Parse(const engine::JsonReader& asset) {
    GameSettingsSO settings;
    constexpr std::string_view kSelected = "SelectedSceneLoadSettings";
    // Null is treated like a missing entry. A present object must be complete, since
    // SceneLoadSettingsSO::Parse requires its scenes and lists.
    if (asset.Has(kSelected) && !asset.Value()[kSelected].is_null()) {
        settings.SelectedSceneLoadSettings = SceneLoadSettingsSO::Parse(asset.Object(kSelected));
    }
    settings.IsUsingLevelScene = asset.Bool("IsUsingLevelScene", settings.IsUsingLevelScene);
    settings.IsDebugBuild = asset.Bool("IsDebugBuild", settings.IsDebugBuild);
    return settings;
}

}  // namespace Tavo::Corrin
