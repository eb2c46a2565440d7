// Puts arbitrary text, or edits of a valid asset (JsonEdits.h), in the "GameSettings" or the
// "GameConfigs" asset (the first byte picks which) and starts the game's scene catalogue from it,
// as the program does: a bad asset must stop the start with an AssetError naming the file, and an
// accepted one must register its scenes and map every level to a scene without a crash.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "JsonEdits.h"
#include "QuietLog.h"
#include "engine/core/World.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"
#include "game/framework/scene/GameManager.h"
#include "game/framework/scene/GameSettings.h"
#include "game/scenes/SceneCatalog.h"

namespace {

const std::string kValidSettings = R"({
  "SelectedSceneLoadSettings": {
    "splashScene": "scenes/Splash", "levelSelectScene": "scenes/LevelSelect",
    "loadingScene": "scenes/Loading", "tutorialScenes": ["scenes/Tutorial1"],
    "gameSceneList": ["scenes/GameScene1", "scenes/GameScene2"], "otherScenes": ["scenes/Adventure"]
  },
  "IsUsingLevelScene": false, "IsDebugBuild": true
})";
const std::string kValidConfigs = R"({"companyName": "Orlen Games", "teamID": "ORLENGAMES",
  "productName": "Cash Crop", "bundleID": "com.orlengames.cashcrop", "version": "0.1.0",
  "buildNo": 1, "icon": ""})";

std::filesystem::path& AssetsDir() {
    static std::filesystem::path dir;
    return dir;
}

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietLog();
    char pattern[] = "/tmp/cashcrop-fuzz-settings-XXXXXX";
    AssetsDir() = mkdtemp(pattern);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(AssetsDir(), ignored);
    });
    std::filesystem::create_directories(AssetsDir() / "settings");
    std::filesystem::create_directories(AssetsDir() / "levels");
    unsetenv("CASHCROP_ASSETS");
    engine::Resources::SetRoot(AssetsDir());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::filesystem::path settings = AssetsDir() / "settings";
    std::filesystem::remove(settings / "GameSettings.json");
    std::filesystem::remove(settings / "GameConfigs.json");
    const bool configs = (data[0] & 1) != 0;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    Write(settings / (configs ? "GameConfigs.json" : "GameSettings.json"),
          fuzz::EditedOrWhole(configs ? kValidConfigs : kValidSettings, input));
    try {
        Main::Scripts::CheckSettingsAssets();
    } catch (const engine::AssetError& error) {
        if (std::string(error.what()).find(settings.string()) != 0) {
            std::abort();  // every message names the file first
        }
        return 0;
    }
    engine::World world;
    Main::Scripts::RegisterScenes(world);
    if (const auto lists = Tavo::Corrin::GameSettings::SelectedSceneLoadSettings()) {
        for (int32_t level = -1; level <= 8; ++level) {
            (void)Tavo::Corrin::SceneManagement::GameManager::SceneNameOfLevel(*lists, level);
        }
    }
    return 0;
}
