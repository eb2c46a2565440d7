#pragma once

#include <vector>

#include "engine/resources/JsonReader.h"
#include "game/framework/scene/SceneReference.h"

namespace Tavo::Corrin {

// The game's scene lists: which scene each level plays and the screens around them.
struct SceneLoadSettingsSO {
    // Every scene is a path string (at most 200 printable characters) and every list an array
    // of them; anything else throws AssetError naming the field.
    [[nodiscard]] static SceneLoadSettingsSO Parse(const engine::JsonReader& asset);

    SceneReference splashScene;
    SceneReference levelSelectScene;
    SceneReference loadingScene;
    // Levels 1 to n, in order.
    std::vector<SceneReference> tutorialScenes;
    // The levels after the tutorial, repeated in a cycle.
    std::vector<SceneReference> gameSceneList;
    // Entry 0 is the adventure screen.
    std::vector<SceneReference> otherScenes;
};

}  // namespace Tavo::Corrin
