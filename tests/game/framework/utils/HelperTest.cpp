/*
 * Captures log output to check how mixed values are joined and which level each call uses, then
 * steps a world to check that a delayed action follows scaled game time and fires once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "game/framework/utils/Helper.h"

namespace {

using Tavo::Corrin::Helper;

TEST(HelperTest, ValuesAreWrittenSeparatedByOneSpace) {
    engine::World world;
    auto& object = world.CreateObject("Field 3");
    engine::LogCapture capture;
    // The text already ends in a space and the separator adds another, hence the two spaces
    // expected before the 4.
    Helper::Log("-----> CurrentLevel Set : ", 4);
    Helper::Log("Level", 2.5f, true);
    // A scene object is written as its name.
    Helper::LogWarning("Zero Divide ", object);
    Helper::LogError("", "empty first");
    Helper::Log();
    const std::vector<engine::LogCapture::Line> lines = capture.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, "-----> CurrentLevel Set :  4");
    EXPECT_EQ(lines[0].level, engine::LogLevel::Info);
    EXPECT_EQ(lines[1].text, "Level 2.5 true");
    EXPECT_EQ(lines[2].text, "Zero Divide  Field 3");
    EXPECT_EQ(lines[2].level, engine::LogLevel::Warn);
    EXPECT_EQ(lines[3].text, " empty first");
    EXPECT_EQ(lines[3].level, engine::LogLevel::Error);
    EXPECT_EQ(lines[4].text, "");
}

TEST(HelperTest, InvokeActionWaitsInGameTimeAndCallsOnce) {
    engine::World world;
    auto& host = world.CreateObject("host").AddComponent<engine::Component>();
    int calls = 0;
    const engine::RoutineHandle routine =
        host.StartRoutine(Helper::InvokeAction([&] { ++calls; }, 0.5f));
    // Ten frames of 0.1 cover twice the delay in real time, but at scale 0 none of it counts. The
    // scale is set back to 1 before the five frames that make up the 0.5 delay.
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) {
        world.Step(0.1f);
    }
    EXPECT_EQ(calls, 0);
    engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 5; ++i) {
        world.Step(0.1f);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(world.routines().IsRunning(routine));  // ends on the next frame
    world.Step(0.1f);
    EXPECT_FALSE(world.routines().IsRunning(routine));
    EXPECT_EQ(calls, 1);
}

}  // namespace
