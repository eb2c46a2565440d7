#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/framework/scene/GameManager.h"
#include "game/scenes/SceneCatalog.h"

namespace {

// The game's own assets: the boot flow reads the real scene lists.
class BootTest : public ::testing::Test {
protected:
    BootTest() {
        engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
        engine::Prefs::OpenInMemory();
        Main::Scripts::RegisterScenes(world);
    }
    ~BootTest() override { engine::Prefs::Close(); }

    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            world.Step(1.0f / 60.0f);
        }
    }

    engine::World world;
};

TEST_F(BootTest, BootShowsForTwoSecondsThenLoadsTheStoredLevelAndKeepsTheLoader) {
    world.scenes().LoadSceneNow("Boot");
    RunSeconds(1.9f);
    EXPECT_EQ(world.scenes().activeScene().name(), "Boot");
    RunSeconds(0.5f);
    EXPECT_EQ(world.scenes().activeScene().name(), "GameScene1");
    EXPECT_NE(Tavo::Corrin::SceneManagement::GameManager::Instance(), nullptr);
}

}  // namespace
