#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/money/GroundID.h"
#include "game/services/publisher/AnalyticsLog.h"
#include "game/services/publisher/PublisherServices.h"
#include "level/LevelRun.h"
#include "support/TempDir.h"

namespace {

// The first level played with the publisher's clients running: what the player does reaches
// the analytics file in the data folder, in order and with its parameters.
TEST(LevelAnalyticsTest, OpeningTheSecondFieldAndTakingItsPetrolReachTheAnalyticsFile) {
    const test::TempDir data;
    int32_t field2 = 0;
    {
        test::LevelRun run(data.Path());
        Publisher::StartServices(run.world(), data.Path());
        run.Load("GameScene1", test::LevelRun::Opening::Plays);
        std::ifstream script(std::string(CASHCROP_ASSETS_DIR) + "/scripts/first-field.json");
        run.Play(nlohmann::json::parse(script));
        run.Seconds(30.0);
        field2 = run.ground("Field2").id;
        Publisher::StopServices();
    }
    const Publisher::AnalyticsLog log = Publisher::AnalyticsLog::Read(data.Path());
    EXPECT_EQ(log.skippedLines, 0u);
    std::vector<std::string> names;
    for (const auto& event : log.events) {
        names.push_back(event["name"]);
        EXPECT_EQ(event["service"], "vorell");
        EXPECT_EQ(event["level"], 1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"started_state", "level_started", "unlocked_field",
                                               "oil_collected"}));
    ASSERT_EQ(log.events.size(), 4u);
    EXPECT_EQ(log.events[2]["parameters"].dump(),
              nlohmann::ordered_json({{"id", field2}, {"fieldType", 20}}).dump());
    EXPECT_EQ(log.events[3]["parameters"]["petrol_amount"], 1);
}

// The game as a player starts it: the boot scene starts the services and the first journey,
// then the level's events follow in the same file.
TEST(LevelAnalyticsTest, FromTheBootTheFirstJourneyStartsBeforeTheLevelsEvents) {
    const test::TempDir data;
    {
        test::LevelRun run(data.Path());
        Publisher::StartServices(run.world(), data.Path());
        // A new player who has reached the first game level, with its landing to come.
        Main::Scripts::PlayerPrefKeys::SetCurrentLevel(4);
        run.Load("Boot", test::LevelRun::Opening::Plays);
        ASSERT_TRUE(run.RunUntil(
            [&] { return run.world().scenes().activeScene().name() == "GameScene1"; }, 6.0));
        std::ifstream script(std::string(CASHCROP_ASSETS_DIR) + "/scripts/first-field.json");
        run.Play(nlohmann::json::parse(script));
        run.Seconds(30.0);
        Publisher::StopServices();
    }
    const Publisher::AnalyticsLog log = Publisher::AnalyticsLog::Read(data.Path());
    // The gameplay events, without the ad impressions of the banner.
    std::vector<std::string> events;
    std::vector<nlohmann::json> gameplay;
    for (const auto& event : log.events) {
        if (event["service"] == "mobile") {
            continue;
        }
        events.push_back(event["service"].get<std::string>() + " " +
                         event["name"].get<std::string>());
        gameplay.push_back(event);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"social activate_app", "vorell journey_started",
                                                "vorell started_state", "vorell level_started",
                                                "vorell unlocked_field", "vorell oil_collected"}));
    ASSERT_GE(gameplay.size(), 2u);
    EXPECT_EQ(gameplay[1]["parameters"].dump(),
              nlohmann::ordered_json({{"id", "001"}, {"level_id", 4}}).dump());
}

// Two minutes after the boot the first journey completes, and 2 s later the second one
// starts, while the first level runs.
TEST(LevelAnalyticsTest, TheFirstJourneyCompletesInTheLevelAfterTwoMinutes) {
    const test::TempDir data;
    {
        test::LevelRun run(data.Path());
        Publisher::StartServices(run.world(), data.Path());
        run.Load("Boot");
        // The boot takes up to 5 s without an ad manager that reports ready.
        run.Seconds(128.0);
        Publisher::StopServices();
    }
    std::vector<std::string> journeys;
    for (const auto& event : Publisher::AnalyticsLog::Read(data.Path()).events) {
        const std::string name = event["name"];
        if (name.starts_with("journey_")) {
            journeys.push_back(name + " " + event["parameters"].dump());
        }
    }
    EXPECT_EQ(journeys,
              (std::vector<std::string>{
                  R"(journey_started {"id":"001","level_id":1})",
                  R"(journey_completed {"id":"001","journey_duration":120.0,"levelId":1})",
                  R"(journey_started {"id":"002","level_id":1})"}));
}

}  // namespace
