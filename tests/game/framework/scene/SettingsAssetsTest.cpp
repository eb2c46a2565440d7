/*
 * Exercises the reading of the two settings assets: the shipped contents, defaults, absent files,
 * broken fields, values that override the files, and reuse of parsed text. Broken assets are met
 * in two ways: the getters log one error and return no value, while CheckSettingsAssets throws an
 * AssetError. Most tests write their own JSON through the fixture's folder; the first one points
 * Resources at the shipped assets instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/diagnostics/HeapAllocations.h"
#include "engine/log/LogCapture.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"
#include "game/framework/scene/GameConfigsSO.h"
#include "game/framework/scene/GameSettings.h"
#include "game/scenes/SceneCatalog.h"
#include "support/AssetsFolder.h"

namespace {

using Tavo::Corrin::GameConfigsSO;
using Tavo::Corrin::GameSettings;
using Tavo::Corrin::SceneLoadSettingsSO;

// Reduces the references to names so that one comparison covers the order and the length of a list
// as well as its entries.
std::vector<std::string> Names(const std::vector<Tavo::Corrin::SceneReference>& scenes) {
    std::vector<std::string> names;
    for (const auto& scene : scenes) {
        names.push_back(scene.Name());
    }
    return names;
}

TEST(SettingsAssetsTest, TheShippedAssetsNameTheGamesScenesAndIdentity) {
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    const std::optional<SceneLoadSettingsSO> scenes = GameSettings::SelectedSceneLoadSettings();
    const std::optional<GameConfigsSO> configs = GameConfigsSO::GetGameConfigsSO();
    // The root is shared by the whole process, so it is put back before the first ASSERT, which
    // would leave the test early and keep later ones on the shipped folder.
    engine::Resources::SetRoot("assets");

    // This must be an ASSERT: dereferencing an empty optional below would be undefined behaviour.
    ASSERT_TRUE(scenes.has_value());
    EXPECT_EQ(scenes->splashScene.Name(), "Splash");
    EXPECT_EQ(scenes->levelSelectScene.Name(), "LevelSelect");
    EXPECT_EQ(scenes->loadingScene.Name(), "Loading");
    EXPECT_EQ(Names(scenes->tutorialScenes),
              (std::vector<std::string>{"Tutorial1", "Tutorial2", "Tutorial3"}));
    EXPECT_EQ(Names(scenes->gameSceneList),
              (std::vector<std::string>{"GameScene1", "GameScene2", "GameScene3", "GameScene4",
                                        "GameScene5"}));
    EXPECT_EQ(Names(scenes->otherScenes), std::vector<std::string>{"Adventure"});

    ASSERT_TRUE(configs.has_value());
    EXPECT_EQ(configs->companyName, "Orlen Games");
    EXPECT_EQ(configs->productName, "Cash Crop");
    EXPECT_EQ(configs->bundleID, "com.orlengames.cashcrop");
    EXPECT_EQ(configs->version, "0.1.0");
    EXPECT_EQ(configs->buildNo, 1);
    // Only the length is compared, in line with the 10 characters the loader demands of a team ID.
    EXPECT_EQ(configs->teamID.size(), 10u);
}

class SettingsAssetsFolderTest : public ::testing::Test {
protected:
    // Values set through GameSettings are static and would otherwise reach the next test.
    void TearDown() override { GameSettings::ClearRunValues(); }
    test::AssetsFolder assets;
};

// No file is written here. The getters that return optionals come back empty, and the plain flag
// falls back to false.
TEST_F(SettingsAssetsFolderTest, WithoutTheAssetsThereAreNoScenesAndNoIdentity) {
    EXPECT_FALSE(GameSettings::GameSettingsSo().has_value());
    EXPECT_FALSE(GameSettings::SelectedSceneLoadSettings().has_value());
    EXPECT_FALSE(GameSettings::IsUsingLevelScene());
    EXPECT_FALSE(GameConfigsSO::GetGameConfigsSO().has_value());
}

TEST_F(SettingsAssetsFolderTest, FlagsHaveDefaultsAndTheSceneListsMayBeNull) {
    assets.Write("settings/GameSettings.json", R"({"SelectedSceneLoadSettings": null})");
    const auto settings = GameSettings::GameSettingsSo();
    ASSERT_TRUE(settings.has_value());
    // A null for the lists leaves this inner optional empty without making the settings as a whole
    // unusable. The two flags are absent from the text and so show their defaults, which differ.
    EXPECT_FALSE(settings->SelectedSceneLoadSettings.has_value());
    EXPECT_FALSE(settings->IsUsingLevelScene);
    EXPECT_TRUE(settings->IsDebugBuild);
}

TEST_F(SettingsAssetsFolderTest, AnUnusableAssetIsNoneAndTheErrorNamesFileAndField) {
    // A fragment without braces that holds three valid references, so each case built on it fails
    // at a later field. The first case closes the object right after it, which makes
    // tutorialScenes the missing one.
    const std::string scenes =
        R"("splashScene": "s/Splash", "levelSelectScene": "s/Select", "loadingScene": "s/Loading")";
    const struct {
        const char* asset;
        std::string text;
        std::string error;
    } cases[] = {
        {"GameSettings", R"({"SelectedSceneLoadSettings": {)" + scenes + R"(}})",
         "settings/GameSettings.json: SelectedSceneLoadSettings.tutorialScenes: missing"},
        {"GameSettings",
         R"({"SelectedSceneLoadSettings": {)" + scenes +
             R"(, "tutorialScenes": [], "gameSceneList": "s/GameScene1", "otherScenes": []}})",
         "settings/GameSettings.json: SelectedSceneLoadSettings.gameSceneList: expected an array"},
        {"GameSettings",
         R"({"SelectedSceneLoadSettings": {)" + scenes +
             R"(, "tutorialScenes": [], "gameSceneList": [7], "otherScenes": []}})",
         "settings/GameSettings.json: SelectedSceneLoadSettings.gameSceneList[0]: expected a "
         "string"},
        {"GameSettings", R"({"IsUsingLevelScene": 1})",
         "settings/GameSettings.json: IsUsingLevelScene: expected true or false"},
        {"GameSettings", R"({"SelectedSceneLoadSettings": )", "settings/GameSettings.json: line"},
        {"GameConfigs",
         R"({"teamID": "SHORT", "productName": "P", "bundleID": "b", "version": "1", "buildNo": 1})",
         R"(settings/GameConfigs.json: teamID: expected 10 characters, found "SHORT")"},
        {"GameConfigs",
         R"({"teamID": "ABCDEFGHIJ", "productName": "P", "bundleID": "b", "version": "1",
             "buildNo": "one"})",
         "settings/GameConfigs.json: buildNo: expected an integer"},
        {"GameConfigs",
         R"({"teamID": "ABCDEFGHIJ", "bundleID": "b", "version": "1", "buildNo": 1})",
         "settings/GameConfigs.json: productName: missing"},
    };
    for (const auto& c : cases) {
        assets.Write(std::string("settings/") + c.asset + ".json", c.text);
        // A new capture for each case, opened after the file is written, so the count of one line
        // below covers this read alone.
        engine::LogCapture capture;
        const bool loaded = std::string(c.asset) == "GameSettings"
                                ? GameSettings::GameSettingsSo().has_value()
                                : GameConfigsSO::GetGameConfigsSO().has_value();
        EXPECT_FALSE(loaded) << c.text;
        ASSERT_EQ(capture.Lines().size(), 1u) << c.text;
        EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Error);
        // Matching a part of the line is enough. For the JSON that breaks off, the expected text
        // stops at "line", which leaves the position and the parser's wording open.
        EXPECT_NE(capture.Lines()[0].text.find(c.error), std::string::npos)
            << capture.Lines()[0].text;
        std::filesystem::remove(assets.Path() / "settings" / (std::string(c.asset) + ".json"));
    }
}

TEST_F(SettingsAssetsFolderTest, StartUpRefusesABrokenAssetNamingFileEntryAndField) {
    // This text stops inside the open gameSceneList array and the next one just before the value
    // of buildNo. Each case supplies the rest: "7]}}" makes the number 7 entry 0 and closes the
    // array and both objects.
    const std::string lists =
        R"({"SelectedSceneLoadSettings": {"splashScene": "s/Splash", "levelSelectScene": "s/Select",
            "loadingScene": "s/Loading", "tutorialScenes": [], "otherScenes": [],
            "gameSceneList": [)";
    const std::string configs =
        R"({"teamID": "ABCDEFGHIJ", "productName": "P", "bundleID": "b", "version": "1",
            "buildNo": )";
    const struct {
        const char* asset;
        std::string text;
        std::string error;
    } cases[] = {
        {"GameSettings", lists + "7]}}",
         "settings/GameSettings.json: SelectedSceneLoadSettings.gameSceneList[0]: expected a "
         "string"},
        {"GameSettings", lists + "\"s/" + std::string(100'000, 'G') + "\"]}}",
         "settings/GameSettings.json: SelectedSceneLoadSettings.gameSceneList[0]: a scene path "
         "has at most 200 characters, found 100002"},
        {"GameSettings", lists + R"("s/Game\u0000Scene"]}})",
         "settings/GameSettings.json: SelectedSceneLoadSettings.gameSceneList[0]: a scene path "
         "has no control characters"},
        {"GameSettings", R"({"IsDebugBuild": "yes"})",
         "settings/GameSettings.json: IsDebugBuild: expected true or false"},
        {"GameConfigs", configs + "1e999}",
         "settings/GameConfigs.json: number overflow parsing '1e999'"},
        {"GameConfigs", configs + "2147483648}",
         "settings/GameConfigs.json: buildNo: expected a 32-bit integer"},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = std::string("settings/") + c.asset + ".json";
        assets.Write(file, c.text);
        // Caught by hand because the message has to be examined. An exception of another type
        // escapes the handler and fails the test as well.
        try {
            Main::Scripts::CheckSettingsAssets();
            // Cut to 200 characters, since one of the texts is over 100000 long.
            ADD_FAILURE() << "accepted " << c.text.substr(0, 200);
        } catch (const engine::AssetError& error) {
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
        // CheckSettingsAssets covers both assets, so a broken file left behind could throw in
        // place of the next case's file. The last call of the test also needs the folder to hold
        // neither.
        std::filesystem::remove(assets.Path() / file);
    }
    // Missing assets are no error: the game has no scene lists then.
    EXPECT_NO_THROW(Main::Scripts::CheckSettingsAssets());
}

TEST_F(SettingsAssetsFolderTest, ValuesSetDuringARunReplaceTheAssets) {
    assets.Write("settings/GameSettings.json", R"({"IsUsingLevelScene": true})");
    SceneLoadSettingsSO scenes;
    scenes.gameSceneList.emplace_back("scenes/GameScene7");
    GameSettings::SetSelectedSceneLoadSettings(scenes);
    // The file says true, so this shows that a false set during the run counts as a value and is
    // not mistaken for "nothing set".
    GameSettings::SetIsUsingLevelScene(false);
    ASSERT_TRUE(GameSettings::SelectedSceneLoadSettings().has_value());
    EXPECT_EQ(GameSettings::SelectedSceneLoadSettings()->gameSceneList.at(0).Name(), "GameScene7");
    EXPECT_FALSE(GameSettings::IsUsingLevelScene());
    // Afterwards the file decides again: it has no scene lists, so there are none, and its flag of
    // true returns.
    GameSettings::ClearRunValues();
    EXPECT_FALSE(GameSettings::SelectedSceneLoadSettings().has_value());
    EXPECT_TRUE(GameSettings::IsUsingLevelScene());
}

TEST(GameConfigsSOTest, ACopyCarriesTheWholeIdentity) {
    GameConfigsSO configs;
    // The company name is there from construction, before any asset is read; the other fields are
    // filled in below.
    EXPECT_EQ(configs.companyName, "Orlen Games");
    configs.teamID = "ABCDEFGHIJ";
    configs.productName = "Cash Crop";
    configs.bundleID = "com.orlengames.cashcrop";
    configs.version = "0.1.0";
    configs.buildNo = 3;
    const GameConfigsSO copy(configs);
    EXPECT_EQ(copy.teamID, "ABCDEFGHIJ");
    EXPECT_EQ(copy.productName, "Cash Crop");
    EXPECT_EQ(copy.bundleID, "com.orlengames.cashcrop");
    EXPECT_EQ(copy.version, "0.1.0");
    EXPECT_EQ(copy.buildNo, 3);
}

// Start-up asks for the scene lists several times: the same text is parsed once, a changed
// one again.
TEST_F(SettingsAssetsFolderTest, AnAssetAskedForAgainIsParsedOnceUntilItsTextChanges) {
    std::ifstream shipped(std::string(CASHCROP_ASSETS_DIR) + "/settings/GameSettings.json");
    const std::string text{std::istreambuf_iterator<char>(shipped), {}};
    assets.Write("settings/GameSettings.json", text);
    // Parsing is detected by its cost: the heap allocations of each read are counted as the
    // difference of a running total.
    const int64_t beforeFirst = engine::HeapAllocations();
    ASSERT_TRUE(GameSettings::SelectedSceneLoadSettings().has_value());
    const int64_t first = engine::HeapAllocations() - beforeFirst;
    const int64_t beforeSecond = engine::HeapAllocations();
    ASSERT_TRUE(GameSettings::SelectedSceneLoadSettings().has_value());
    const int64_t second = engine::HeapAllocations() - beforeSecond;
    // The limit is a ratio, not zero, so the second read may still allocate. If the first took 200
    // allocations, 99 would pass and 100 would fail.
    EXPECT_LT(second * 2, first) << "parsed again: " << second << " allocations against " << first;

    const auto at = text.find("scenes/GameScene1");
    ASSERT_NE(at, std::string::npos);
    std::string changed = text;
    // 17 is the length of "scenes/GameScene1". The replacement is just as long, so the file keeps
    // its size and only a comparison that notices the content can tell that it changed.
    changed.replace(at, 17, "scenes/GameScene9");
    assets.Write("settings/GameSettings.json", changed);
    EXPECT_EQ(Names(GameSettings::SelectedSceneLoadSettings()->gameSceneList).front(),
              "GameScene9");
}

}  // namespace
