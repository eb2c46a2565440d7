#include "game/framework/scene/SceneLoadSettingsSO.h"

namespace Tavo::Corrin {
namespace {

std::vector<SceneReference> SceneList(const engine::JsonReader& asset, std::string_view name) {
    std::vector<SceneReference> scenes;
    for (const engine::JsonReader& entry : asset.Array(name)) {
        scenes.emplace_back(entry.AsString());
    }
    return scenes;
}

}  // namespace

SceneLoadSettingsSO SceneLoadSettingsSO::Parse(const engine::JsonReader& asset) {
    SceneLoadSettingsSO settings;
    settings.splashScene = SceneReference(asset.String("splashScene"));
    settings.levelSelectScene = SceneReference(asset.String("levelSelectScene"));
    settings.loadingScene = SceneReference(asset.String("loadingScene"));
    settings.tutorialScenes = SceneList(asset, "tutorialScenes");
    settings.gameSceneList = SceneList(asset, "gameSceneList");
    settings.otherScenes = SceneList(asset, "otherScenes");
    return settings;
}

}  // namespace Tavo::Corrin
