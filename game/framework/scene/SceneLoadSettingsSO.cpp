/*
 * Reads the scene lists from JSON and passes each path through CheckedScene before it becomes a
 * SceneReference. The entry's own reader travels along with the path, so a failure is reported
 * against that entry.
 */
#include "game/framework/scene/SceneLoadSettingsSO.h"

#include <algorithm>

#include <fmt/format.h>

namespace Tavo::Corrin {
namespace {

// A scene's name becomes a file name (its level map), so its path is short and printable.
constexpr size_t kMaxScenePathLength = 200;

SceneReference CheckedScene(const engine::JsonReader& entry, std::string path) {
    // The size is in bytes: 200 pass, 201 fail, and a non-ASCII character counts as several in
    // UTF-8.
    if (path.size() > kMaxScenePathLength) {
        entry.Fail(fmt::format("a scene path has at most {} characters, found {}",
                               kMaxScenePathLength, path.size()));
    }
    // The unsigned parameter matters: as a signed char, a UTF-8 byte such as 0xC3 would be
    // negative, fall below 0x20 and be refused.
    if (std::any_of(path.begin(), path.end(),
                    [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
        entry.Fail("a scene path has no control characters");
    }
    return SceneReference(std::move(path));
}

SceneReference Scene(const engine::JsonReader& asset, std::string_view name) {
    return CheckedScene(asset.Member(name), asset.String(name));
}

// Keeps the order of the array, which decides the scene of each level. An empty array gives an
// empty list here.
std::vector<SceneReference> SceneList(const engine::JsonReader& asset, std::string_view name) {
    std::vector<SceneReference> scenes;
    for (const engine::JsonReader& entry : asset.Array(name)) {
        scenes.push_back(CheckedScene(entry, entry.AsString()));
    }
    return scenes;
}

}  // namespace

SceneLoadSettingsSO SceneLoadSettingsSO::Parse(const engine::JsonReader& asset) {
    SceneLoadSettingsSO settings;
    settings.splashScene = Scene(asset, "splashScene");
    settings.levelSelectScene = Scene(asset, "levelSelectScene");
    settings.loadingScene = Scene(asset, "loadingScene");
    settings.tutorialScenes = SceneList(asset, "tutorialScenes");
    settings.gameSceneList = SceneList(asset, "gameSceneList");
    settings.otherScenes = SceneList(asset, "otherScenes");
    return settings;
}

}  // namespace Tavo::Corrin
