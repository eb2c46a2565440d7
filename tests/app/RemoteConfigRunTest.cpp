#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Program.h"
#include "support/TempDir.h"

namespace {

// The character's x after the opening landing, a tap to start and a second of steering
// right, in a sim that starts straight in the first game level with `remote` as its remote
// file.
float XAfterWalking(const std::string& remote) {
    const test::TempDir dir;
    std::ofstream(dir / "remote.json") << remote;
    std::ofstream(dir / "walk.json") << R"([
        {"wait": 9.5}, {"down": [562, 1218]}, {"up": true}, {"wait": 0.5},
        {"down": [562, 1218]}, {"move": [712, 1218]}, {"wait": 1.0}, {"up": true}])";
    const test::Program::Result run = test::Program::Run(
        {"sim", "--scene", "GameScene1", "--seconds", "11.5", "--data-dir", (dir / "data").string(),
         "--remote-config", (dir / "remote.json").string(), "--script",
         (dir / "walk.json").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out)["player"]["position"][0].get<float>();
}

TEST(RemoteConfigRunTest, ARunStartedInALevelPlaysWithTheRemoteValues) {
    // Speeds 1, 2 (the default 4 halved) and 4: the walk from speed 1 to 4 is three times
    // the walk from 1 to 2.
    const float slow = XAfterWalking(R"({"player_speed": 1})");
    const float half = XAfterWalking(R"({"player_speed": 2})");
    const float normal = XAfterWalking("{}");
    ASSERT_GT(normal - slow, 1.0f);
    EXPECT_NEAR(normal - slow, 3.0f * (half - slow), 0.1f * (normal - slow));
}

}  // namespace
