/*
 * Checks loading and unloading of scenes through the world's scene manager. The fixture registers
 * three builders, each making one root object with a Probe that logs under the scene's name, so
 * the log shows which scene was built or torn down and when. Asynchronous loads return an
 * operation that moves forward as World::Step is called, while LoadSceneNow finishes before it
 * returns.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/Probe.h"

namespace {

using engine::LoadSceneMode;
using engine::World;
constexpr float kFrame = 1.0f / 60.0f;

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        for (const char* name : {"A", "B", "Loading"}) {
            // The name is captured by value: the loop variable is gone when the builder runs, but
            // the string literal it points to is not.
            world.scenes().Register(name, [this, name](engine::Scene&) {
                world.CreateObject(std::string(name) + "-root")
                    .AddComponent<test::Probe>(log, name);
            });
        }
    }
    std::vector<std::string> log;  // outlives the world
    World world;
};

TEST_F(SceneManagerTest, HeldActivationWaitsAtNinetyPercent) {
    auto op = world.scenes().LoadSceneAsync("A");
    // Set before the first Step, so the load cannot activate before it is held.
    op->allowSceneActivation = false;
    for (int i = 0; i < 5; ++i) {
        world.Step(kFrame);
    }
    // Progress stops here however many frames pass, and the scene cannot be found by name until
    // activation is allowed.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(world.scenes().GetSceneByName("A"), nullptr);
    op->allowSceneActivation = true;
    world.Step(kFrame);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(world.scenes().activeScene().name(), "A");
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeepsPersistentObjects) {
    world.scenes().LoadSceneNow("A");
    auto& keeper = world.CreateObject("keeper");
    world.KeepAcrossScenes(keeper);
    engine::Ref<engine::SceneObject> keeperRef(keeper);
    engine::Ref<engine::SceneObject> aRoot(world.scenes().activeScene().FindRoot("A-root"));
    world.scenes().LoadSceneNow("B");
    EXPECT_FALSE(aRoot);
    EXPECT_TRUE(keeperRef);
    EXPECT_EQ(world.scenes().sceneCount(), 1);
    // The old scene is torn down completely before the new one's objects are created. The keeper
    // has no Probe and so leaves no entry.
    EXPECT_EQ(log, (std::vector<std::string>{"A:create", "A:enable", "A:disable", "A:destroy",
                                             "B:create", "B:enable"}));
}

TEST_F(SceneManagerTest, AdditiveLoadAndUnload) {
    world.scenes().LoadSceneNow("A");
    auto load = world.scenes().LoadSceneAsync("Loading", LoadSceneMode::Additive);
    world.Step(kFrame);
    world.Step(kFrame);
    ASSERT_TRUE(load->isDone());
    EXPECT_EQ(world.scenes().sceneCount(), 2);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(world.scenes().activeScene().name(), "A");
    auto unload = world.scenes().UnloadSceneAsync("Loading");
    world.Step(kFrame);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(world.scenes().sceneCount(), 1);
}

TEST_F(SceneManagerTest, SceneLoadedIsRaisedWithTheScene) {
    std::vector<std::string> loaded;
    auto sub = world.scenes().sceneLoaded.Subscribe(
        [&](engine::Scene& scene, LoadSceneMode) { loaded.push_back(scene.name()); });
    // Both loads are requested before any Step; they complete in the order of the requests, and
    // each raises the event once.
    world.scenes().LoadSceneAsync("A");
    world.scenes().LoadSceneAsync("B");
    for (int i = 0; i < 4; ++i) {
        world.Step(kFrame);
    }
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
}

TEST_F(SceneManagerTest, UnknownSceneFailsClearly) {
    auto op = world.scenes().LoadSceneAsync("Nowhere");
    // No Step has run: the failure is known at once, and is reported through the operation instead
    // of an exception.
    EXPECT_TRUE(op->isDone());
    EXPECT_NE(op->error().find("Nowhere"), std::string::npos);
}

TEST_F(SceneManagerTest, ABuilderThatThrowsLeavesNoHalfScene) {
    world.scenes().Register("Broken", [this](engine::Scene&) {
        world.CreateObject("half");
        throw std::runtime_error("levels/Broken.json: grounds[2].price: expected an integer");
    });
    EXPECT_THROW(world.scenes().LoadSceneNow("Broken"), std::runtime_error);
    EXPECT_EQ(world.scenes().GetSceneByName("Broken"), nullptr);
    // The object made before the throw is gone by the end of this frame at the latest.
    world.Step(kFrame);
    EXPECT_EQ(world.objectCount(), 0u);
}

}  // namespace
