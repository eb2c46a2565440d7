#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

}  // namespace
