#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventTrigger.h"
#include "game/scenes/SceneCatalog.h"
#include "game/services/CreativePanel.h"
#include "game/services/CreativeToggle.h"

namespace {

using Tavo::Corrin::CreativeBuild::CreativeToggle;
using Trigger = engine::EventTrigger::Type;

constexpr float kFrame = 1.0f / 60.0f;

// The game booted into its first level; the scene lists' level-select scene counts its loads.
class CreativeToggleTest : public ::testing::Test {
protected:
    CreativeToggleTest() {
        engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
        engine::Prefs::OpenInMemory();
        Main::Scripts::RegisterScenes(world);
    }
    ~CreativeToggleTest() override { engine::Prefs::Close(); }

    void Boot() {
        world.scenes().LoadSceneNow("Boot");
        for (int i = 0; i < 6 * 60 && world.scenes().activeScene().name() == "Boot"; ++i) {
            world.Step(kFrame);
        }
    }

    void Hold(float seconds) {
        Pointer(Trigger::PointerDown);
        Seconds(seconds);
        Pointer(Trigger::PointerUp);
        Seconds(0.5f);
    }
    void Pointer(Trigger type) {
        auto* toggle = world.FindObjectOfType<CreativeToggle>();
        ASSERT_NE(toggle, nullptr);
        toggle->sceneObject().GetComponent<engine::EventTrigger>()->Entry(type).Raise();
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            world.Step(kFrame);
        }
    }

    engine::World world;
    int levelSelectLoads = 0;
};

TEST_F(CreativeToggleTest, HoldingTheHiddenSpotThreeSecondsJumpsOnceToTheLevelSelectScene) {
    world.scenes().Register("LevelSelect", [this](engine::Scene&) { ++levelSelectLoads; });
    Boot();
    ASSERT_EQ(world.scenes().activeScene().name(), "GameScene1");
    Hold(2.9f);
    EXPECT_EQ(levelSelectLoads, 0);
    // Released early: the next hold counts from zero.
    Hold(2.9f);
    EXPECT_EQ(levelSelectLoads, 0);
    Hold(4.0f);
    EXPECT_EQ(levelSelectLoads, 1);
    EXPECT_EQ(world.scenes().activeScene().name(), "LevelSelect");
    // The panel came along and still works.
    Hold(3.1f);
    EXPECT_EQ(levelSelectLoads, 2);
}

TEST_F(CreativeToggleTest, WithoutALevelSelectSceneTheGameStaysInTheLevel) {
    int failures = 0;
    const engine::Subscription failed = world.scenes().sceneLoadFailed.Subscribe(
        [&](const std::string&, const std::string&) { ++failures; });
    Boot();
    engine::LogCapture log;
    Hold(3.5f);
    EXPECT_EQ(world.scenes().activeScene().name(), "GameScene1");
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(log.Contains("CreativeToggle: this build has no level select scene"));
}

}  // namespace
