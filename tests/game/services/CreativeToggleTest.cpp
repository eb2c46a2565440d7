#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "game/framework/scene/GameManager.h"
#include "game/services/CreativeToggle.h"
#include "level/LevelRun.h"

namespace {

using Tavo::Corrin::CreativeBuild::CreativeToggle;

// The game booted into its first level, with a finger on the hidden top left corner.
class CreativeToggleTest : public ::testing::Test {
protected:
    void Boot() {
        run.Load("Boot");
        ASSERT_TRUE(run.RunUntil([this] { return ActiveScene() == "Tutorial1"; }, 6.0));
    }
    std::string ActiveScene() { return run.world().scenes().activeScene().name(); }

    void Hold(double seconds) {
        auto* toggle = run.world().FindObjectOfType<CreativeToggle>();
        ASSERT_NE(toggle, nullptr);
        run.script().PointerDown(test::LevelRun::ScreenPointOf(toggle->transform()));
        run.Seconds(seconds);
        run.script().PointerUp();
        run.Seconds(0.5);
    }

    test::LevelRun run;
    int levelSelectLoads = 0;
};

TEST_F(CreativeToggleTest, HoldingTheHiddenCornerThreeSecondsJumpsOnceToTheLevelSelectScene) {
    run.world().scenes().Register("LevelSelect", [this](engine::Scene&) { ++levelSelectLoads; });
    Boot();
    Hold(2.9);
    EXPECT_EQ(levelSelectLoads, 0);
    // Released early: the next hold counts from zero.
    Hold(2.9);
    EXPECT_EQ(levelSelectLoads, 0);
    Hold(4.0);
    EXPECT_EQ(levelSelectLoads, 1);
    EXPECT_EQ(ActiveScene(), "LevelSelect");
    // The panel came along and still works.
    Hold(3.1);
    EXPECT_EQ(levelSelectLoads, 2);
}

TEST_F(CreativeToggleTest, WithoutALevelSelectSceneTheGameStaysInTheLevel) {
    int failures = 0;
    const engine::Subscription failed = run.world().scenes().sceneLoadFailed.Subscribe(
        [&](const std::string&, const std::string&) { ++failures; });
    Boot();
    // A build whose scene lists name a level select scene it does not have.
    Tavo::Corrin::SceneManagement::GameManager::Instance()->sceneLoadSettingsSo->levelSelectScene =
        Tavo::Corrin::SceneReference("scenes/NotInThisBuild");
    engine::LogCapture log;
    Hold(3.5);
    EXPECT_EQ(ActiveScene(), "Tutorial1");
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(log.Contains("CreativeToggle: this build has no level select scene"));
}

}  // namespace
