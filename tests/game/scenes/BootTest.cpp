#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/framework/scene/GameManager.h"
#include "game/scenes/SceneCatalog.h"
#include "support/AssetsFolder.h"
#include "support/Files.h"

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

// The client is ready after its 1 s start screen; the boot then waits up to 3 s for an ad
// manager that reports ready, and at least 2 s in all.
TEST_F(BootTest, BootShowsForTwoSecondsThenLoadsTheStoredLevelAndKeepsTheLoader) {
    world.scenes().LoadSceneNow("Boot");
    RunSeconds(1.9f);
    EXPECT_EQ(world.scenes().activeScene().name(), "Boot");
    RunSeconds(3.2f);
    EXPECT_EQ(world.scenes().activeScene().name(), "Tutorial1");
    EXPECT_NE(Tavo::Corrin::SceneManagement::GameManager::Instance(), nullptr);
}

// The shipped scene lists with the first level's map broken in one place.
TEST(BootWithABrokenLevelTest, TheLoadFailsNamingTheFileEntryAndFieldAndTheWorldGoesOn) {
    test::AssetsFolder assets;
    const std::filesystem::path shipped = CASHCROP_ASSETS_DIR;
    assets.Write("settings/GameSettings.json",
                 test::ReadFile(shipped / "settings" / "GameSettings.json"));
    std::string map = test::ReadFile(shipped / "levels" / "Tutorial1.json");
    const std::string price = R"("amount": 10})";
    map.replace(map.find(price), price.size(), R"("amount": -5})");
    assets.Write("levels/Tutorial1.json", map);
    engine::Prefs::OpenInMemory();
    {
        engine::World world;
        Main::Scripts::RegisterScenes(world);
        std::vector<std::string> failures;
        const engine::Subscription failed = world.scenes().sceneLoadFailed.Subscribe(
            [&](const std::string& scene, const std::string& error) {
                failures.push_back(scene + ": " + error);
            });
        world.scenes().LoadSceneNow("Boot");
        for (int frame = 0; frame < 360; ++frame) {
            world.Step(1.0f / 60.0f);
        }
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find("Tutorial1: "), std::string::npos) << failures[0];
        EXPECT_NE(failures[0].find("Tutorial1.json: grounds[2].requirements[0].amount: must be "
                                   "at least 1"),
                  std::string::npos)
            << failures[0];
        // The boot scene was replaced before the map was read: what is created now still
        // has a scene to live in.
        EXPECT_EQ(world.scenes().activeScene().name(), "Untitled");
        world.CreateObject("AfterTheFailure");
        world.Step(1.0f / 60.0f);
        EXPECT_NE(Tavo::Corrin::SceneManagement::GameManager::Instance(), nullptr);
    }
    engine::Prefs::Close();
}

}  // namespace
