/*
 * Checks how remote values replace the game's defaults, from single values up to a start of the
 * Boot scene. JSON reaches the RemoteConfig singleton either directly through Apply or from a file
 * through Load, is checked against the list of known keys, and is read back with getters that take
 * a fallback. A value that fails its check leaves the fallback in force. The singleton and its
 * source path outlive a test, so the fixture clears both.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/scenes/SceneCatalog.h"
#include "game/services/RemoteConfigKeys.h"
#include "game/services/publisher/RemoteConfig.h"
#include "game/services/publisher/VorellCore.h"
#include "game/services/publisher/VorellUI.h"
#include "support/TempDir.h"

namespace {

using VorellSDK::RemoteConfig;

class RemoteConfigTest : public ::testing::Test {
protected:
    RemoteConfigTest() {
        engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
        engine::Prefs::OpenInMemory();
    }
    ~RemoteConfigTest() override {
        // The test of the packaged file sets no path of its own, so a path left behind here would
        // make it read another test's file.
        RemoteConfig::sourceFile.clear();
        RemoteConfig::GetInstance().Clear();
        engine::Prefs::Close();
    }

    void WriteRemoteFile(std::string_view text) {
        // The stream is a temporary that is closed at the end of this statement, so the text is
        // complete on disk before anything loads it. Opening it also empties a file written
        // earlier.
        std::ofstream(dir / "remote.json") << text;
        RemoteConfig::sourceFile = (dir / "remote.json").string();
    }

    test::TempDir dir;
};

TEST_F(RemoteConfigTest, EachValueIsCheckedAgainstItsKeysTypeAndRange) {
    struct Case {
        const char* json;
        int32_t playerSpeed;  // default 4, whole numbers 1 .. 100
        float multiplier;     // default 2.1
        bool pauseOnAds;      // default true
    };
    // 5.0 counts as a whole number but 4.5 does not, and neither the string "3" nor the number 0
    // is converted to the type of its key. -2147483649 is one below the smallest int32_t. A
    // document that is not an object changes nothing.
    const Case cases[] = {
        {R"({"player_speed": 5, "field_money_multiplier": 3, "pause_game_on_ads": false})", 5, 3.0f,
         false},
        {R"({"player_speed": 5.0})", 5, 2.1f, true},
        {R"({"player_speed": 4.5, "field_money_multiplier": "3", "pause_game_on_ads": 0})", 4, 2.1f,
         true},
        {R"({"player_speed": 0, "field_money_multiplier": 1000})", 4, 2.1f, true},
        {R"({"player_speed": -2147483649, "unknown_key": 7})", 4, 2.1f, true},
        {R"([1, 2])", 4, 2.1f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        RemoteConfig& config = RemoteConfig::GetInstance();
        // The singleton is not cleared between cases, so Apply() must also drop what the case
        // before set: the speed of 5 from the second case may not survive into the third, which
        // expects 4.
        config.Apply(nlohmann::json::parse(c.json), Main::Scripts::RemoteConfigKeys());
        EXPECT_EQ(config.GetInt("player_speed", 4), c.playerSpeed);
        EXPECT_FLOAT_EQ(config.GetFloat("field_money_multiplier", 2.1f), c.multiplier);
        EXPECT_EQ(config.GetBool("pause_game_on_ads", true), c.pauseOnAds);
    }
}

TEST_F(RemoteConfigTest, AWrongValueIsLoggedWithItsKey) {
    engine::LogCapture capture;
    RemoteConfig::GetInstance().Apply(nlohmann::json::parse(R"({"magnet_time": "long"})"),
                                      Main::Scripts::RemoteConfigKeys());
    // Counting the key with its quotes makes sure that it is named exactly once.
    EXPECT_EQ(capture.Count("\"magnet_time\""), 1);
    EXPECT_EQ(RemoteConfig::GetInstance().GetInt("magnet_time", 60), 60);
}

TEST_F(RemoteConfigTest, TheBootScreenRaisesTheValuesAsLoadedBeforeTheClientIsReady) {
    WriteRemoteFile(R"({"default_money_value": 5})");
    engine::World world;
    Main::Scripts::RegisterScenes(world);
    // Both start values are wrong on purpose: if the event is never raised, the checks below fail
    // instead of passing by chance. 0 is neither the 5 in the file nor the fallback of 2.
    bool readyWhenLoaded = true;
    int32_t valueWhenLoaded = 0;
    auto subscription = VorellSDK::VorellCore::onRemoteConfigLoaded.Subscribe([&] {
        readyWhenLoaded = VorellSDK::VorellUI::isSDKReady;
        valueWhenLoaded = RemoteConfig::GetInstance().GetInt("default_money_value", 2);
    });

    world.scenes().LoadSceneNow("Boot");
    world.Step(1.0f / 60.0f);
    EXPECT_FALSE(readyWhenLoaded);
    EXPECT_EQ(valueWhenLoaded, 5);
    // Allows at most one more second of frames and stops as soon as the client is ready, so a
    // start that hangs fails the check below instead of looping forever.
    for (int i = 0; i < 60 && !VorellSDK::VorellUI::isSDKReady; ++i) {
        world.Step(1.0f / 60.0f);
    }
    EXPECT_TRUE(VorellSDK::VorellUI::isSDKReady);
    EXPECT_EQ(world.scenes().activeScene().name(), "Boot");
}

TEST_F(RemoteConfigTest, AFileThatIsMissingOrNotJsonLeavesEveryDefault) {
    // The empty text stands for the missing file and leads to its removal below; the other is JSON
    // cut off after the colon.
    for (const char* text : {"", "{\"player_speed\": "}) {
        SCOPED_TRACE(text);
        // Loads a good value first, so that the failing load has something to drop. If it merely
        // kept the old values, the speed would still be 7.
        WriteRemoteFile(R"({"player_speed": 7})");
        RemoteConfig::GetInstance().Load(RemoteConfig::SourcePath(),
                                         Main::Scripts::RemoteConfigKeys());
        ASSERT_EQ(RemoteConfig::GetInstance().GetInt("player_speed", 4), 7);
        if (*text == '\0') {
            std::filesystem::remove(dir / "remote.json");
        } else {
            WriteRemoteFile(text);
        }
        RemoteConfig::GetInstance().Load(RemoteConfig::SourcePath(),
                                         Main::Scripts::RemoteConfigKeys());
        EXPECT_EQ(RemoteConfig::GetInstance().GetInt("player_speed", 4), 4);
    }
}

TEST_F(RemoteConfigTest, ThePackagedFileHoldsEveryKeyAtItsDefault) {
    RemoteConfig::GetInstance().Load(RemoteConfig::SourcePath(), Main::Scripts::RemoteConfigKeys());
    for (const VorellSDK::RemoteKey& key : Main::Scripts::RemoteConfigKeys()) {
        SCOPED_TRACE(key.key);
        // The type of the default held in the variant selects the getter, so a key is read as the
        // type it is declared with.
        std::visit(
            [&](auto fallback) {
                using T = decltype(fallback);
                if constexpr (std::is_same_v<T, int32_t>) {
                    EXPECT_EQ(RemoteConfig::GetInstance().GetInt(key.key, -1), fallback);
                } else if constexpr (std::is_same_v<T, float>) {
                    EXPECT_FLOAT_EQ(RemoteConfig::GetInstance().GetFloat(key.key, -1), fallback);
                } else {
                    // Passing the opposite as fallback makes a key missing from the file visible,
                    // since the getter would then return the wrong value. The -1 in the numeric
                    // branches does the same.
                    EXPECT_EQ(RemoteConfig::GetInstance().GetBool(key.key, !fallback), fallback);
                }
            },
            key.defaultValue);
    }
}

}  // namespace
