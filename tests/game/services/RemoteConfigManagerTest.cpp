/*
 * Checks that remote values reach the game's static settings and that unusable or absent ones give
 * the built-in defaults. A table pairs each key with its setting, its default and good and bad
 * samples; tests push JSON into the shared client and let RemoteConfigManager write it to the
 * settings. Another test boots the game from a file to check the timing. As the settings are
 * static, the fixture resets them before and after each test. The price list parsers are tested on
 * their own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/money/FieldMoneyChanger.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/StackMoney.h"
#include "game/player/PlayerMovement.h"
#include "game/rewards/GiftBoxTimer.h"
#include "game/scenes/SceneCatalog.h"
#include "game/services/RemoteConfigKeys.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/RwManager.h"
#include "game/services/UserJourneyReporter.h"
#include "game/services/publisher/RemoteConfig.h"
#include "support/TempDir.h"

namespace {

using Main::Scripts::RemoteConfigManager;
using Main::Scripts::UserJourneyReporter;
using VorellSDK::RemoteConfig;

// Every setting a remote value can overwrite, read as a double.
struct Target {
    const char* key;
    std::function<double()> read;
    std::function<void()> reset;
    double defaultValue;
    nlohmann::json good;
    double goodValue;
    nlohmann::json wrongType;
    nlohmann::json outOfRange;
};

// T is deduced from both the field and the default, so the two must have exactly the same type: a
// float setting needs 10.0f, not 10.
template <class T>
Target Entry(const char* key, T& field, T builtIn, nlohmann::json good, double goodValue,
             nlohmann::json wrongType, nlohmann::json outOfRange) {
    // The closures refer to the setting itself, not to the parameter, so they stay valid after
    // Entry returns; the settings passed in are static. The default is copied into reset.
    return {key,
            [&field] { return static_cast<double>(field); },
            [&field, builtIn] { field = builtIn; },
            static_cast<double>(builtIn),
            std::move(good),
            goodValue,
            std::move(wrongType),
            std::move(outOfRange)};
}

std::vector<Target> Targets() {
    using Main::Scripts::FieldMoneyChanger;
    using Main::Scripts::MoneyValueAdjuster;
    using Main::Scripts::PlayerMovement;
    using Main::Scripts::RwManager;
    using Main::Scripts::StackMoney;
    // The samples show what each key accepts. player_speed is stored as a float but takes whole
    // numbers, so 4.5 is a wrong type there, while field_money_multiplier takes 3.5. A flag has no
    // range, so pause_game_on_ads puts a second wrong type, null, in the last slot.
    return {
        Entry("rate_Us_Timer_Duration", UserJourneyReporter::RateUsTimerDuration, 120, 30, 30, "30",
              0),
        Entry("first_inter_timer_duration", UserJourneyReporter::FirstInterTimerDuration, 60, 45,
              45, 45.5, -1),
        Entry("regular_inter_timer_duration", UserJourneyReporter::RegularInterTimerDuration, 120,
              90, 90, true, 86401),
        Entry("hoverboard_time", UserJourneyReporter::hoverboardTime, 60, 20, 20, nullptr, 0),
        Entry("magnet_time", UserJourneyReporter::magnetTime, 60, 25, 25, "long", 0),
        Entry("gift_box_disappear_duration",
              Main::Scripts::GamePlay::GiftBox::GiftBoxTimer::GiftBoxDisappearDuration, 10.0f, 12.5,
              12.5f, "12.5", 0.05),
        Entry("default_cap_amount", StackMoney::DefaultStackSize, 60, 80, 80, 8.5, 0),
        Entry("increased_cap_amount", StackMoney::IncreaseStackSize, 60, 75, 75, "75", 0),
        Entry("player_speed", PlayerMovement::PlayerSpeed, 4.0f, 5, 5.0, 4.5, 101),
        Entry("field_money_multiplier", FieldMoneyChanger::multiplier, 2.1f, 3.5, 3.5, "3.5", 0.5),
        Entry("default_money_value", MoneyValueAdjuster::defaultMoneyValue, 2, 7, 7, 7.25, 0),
        Entry("pause_game_on_ads", RwManager::PauseGameOnAds, true, false, 0.0, 0, nullptr),
    };
}

class RemoteConfigManagerTest : public ::testing::Test {
protected:
    RemoteConfigManagerTest() { ResetTargets(); }
    ~RemoteConfigManagerTest() override {
        // The path is static too; left set, a later boot in this process would look for a file in
        // a temporary folder that is gone.
        RemoteConfig::sourceFile.clear();
        RemoteConfig::GetInstance().Clear();
        ResetTargets();
    }
    static void ResetTargets() {
        for (const Target& target : Targets()) {
            target.reset();
        }
    }
    static void Apply(const nlohmann::json& values) {
        // The values must be in the client before the manager writes them to the settings.
        RemoteConfig::GetInstance().Apply(values, Main::Scripts::RemoteConfigKeys());
        RemoteConfigManager::ApplyRemoteValues();
    }
};

TEST_F(RemoteConfigManagerTest, EachKeyWritesAGoodValueAndKeepsTheDefaultForABadOne) {
    for (const Target& target : Targets()) {
        SCOPED_TRACE(target.key);
        // The good value goes in first, so the setting is away from its default when the first bad
        // one arrives. This shows that a bad value restores the default and does not just leave
        // the last good one.
        Apply({{target.key, target.good}});
        EXPECT_DOUBLE_EQ(target.read(), target.goodValue);
        for (const nlohmann::json& bad : {target.wrongType, target.outOfRange}) {
            SCOPED_TRACE(bad.dump());
            engine::LogCapture log;
            Apply({{target.key, bad}});
            EXPECT_FLOAT_EQ(static_cast<float>(target.read()),
                            static_cast<float>(target.defaultValue));
            EXPECT_EQ(log.Count(std::string("\"") + target.key + "\""), 1);
        }
    }
}

TEST_F(RemoteConfigManagerTest, AMissingKeyWritesItsDefaultAndTheLoadIsAnnounced) {
    // Moves two settings off their defaults, speed from 4 to 9 and money from 2 to 5, so that the
    // empty object below has something to undo.
    Apply({{"player_speed", 9}, {"default_money_value", 5}});
    ASSERT_FLOAT_EQ(Main::Scripts::PlayerMovement::PlayerSpeed, 9.0f);
    int announced = 0;
    // Subscribed after the first Apply, so the count of 1 belongs to the empty load alone.
    const engine::Subscription loaded =
        RemoteConfigManager::OnRemoteConfigLoaded.Subscribe([&] { ++announced; });
    engine::LogCapture log;
    Apply(nlohmann::json::object());
    for (const Target& target : Targets()) {
        SCOPED_TRACE(target.key);
        EXPECT_FLOAT_EQ(static_cast<float>(target.read()), static_cast<float>(target.defaultValue));
    }
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(log.Contains("(Remote Config)---> Remote Config Loaded "));
}

TEST_F(RemoteConfigManagerTest, TheRemoteFileIsAppliedBeforeTheFirstLevelLoads) {
    const test::TempDir dir;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // boot reads it.
    std::ofstream(dir / "remote.json") << R"({"default_money_value": 5, "player_speed": 6,
                                             "increased_cap_amount": 30})";
    RemoteConfig::sourceFile = (dir / "remote.json").string();
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
    engine::Prefs::OpenInMemory();
    {
        engine::World world;
        Main::Scripts::RegisterScenes(world);
        float speedWhenLoaded = 0.0f;
        int32_t noteWhenLoaded = 0;
        // The values are copied at the moment Tutorial1 is announced as loaded; reading them only
        // after the loop could hide that they were applied late.
        const engine::Subscription loaded =
            world.scenes().sceneLoaded.Subscribe([&](engine::Scene& scene, auto) {
                if (scene.name() == "Tutorial1") {
                    speedWhenLoaded = Main::Scripts::PlayerMovement::PlayerSpeed;
                    noteWhenLoaded = Main::Scripts::MoneyValueAdjuster::moneyValue();
                }
            });
        world.scenes().LoadSceneNow("Boot");
        for (int frame = 0; frame < 6 * 60 && world.scenes().activeScene().name() == "Boot";
             ++frame) {
            world.Step(1.0f / 60.0f);
        }
        ASSERT_EQ(world.scenes().activeScene().name(), "Tutorial1");
        EXPECT_FLOAT_EQ(speedWhenLoaded, 6.0f);
        EXPECT_EQ(noteWhenLoaded, 5);
        EXPECT_EQ(Main::Scripts::StackMoney::IncreaseStackSize, 30);
    }
    engine::Prefs::Close();
}

// One bad piece discards the whole list, and an empty piece counts as bad. The float parser
// accepts a space after the comma. A semicolon does not separate, so "1.5;2" is a single piece
// that is not a number.
TEST(IdleStringPricesTest, AListParsesOnlyWhenEveryPieceIsANumber) {
    EXPECT_EQ(RemoteConfigManager::IdleStringPricesToIntPrices("10,20,30"),
              (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(RemoteConfigManager::IdleStringPricesToIntPrices("10,20,x"), std::nullopt);
    EXPECT_EQ(RemoteConfigManager::IdleStringPricesToIntPrices("10,,30"), std::nullopt);
    EXPECT_EQ(RemoteConfigManager::IdleStringPricesToFloatPrices("1.5, 2"),
              (std::vector<float>{1.5f, 2.0f}));
    EXPECT_EQ(RemoteConfigManager::IdleStringPricesToFloatPrices("1.5;2"), std::nullopt);
}

}  // namespace
