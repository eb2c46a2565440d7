/*
 * Checks that Instance finds the live component of its type, does not create one when there is
 * none, and hands out nothing from a scene or world that has ended. Instance is static and takes
 * no world, so the tests replace scenes or end a world and then ask again.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/framework/singleton/Singleton.h"

namespace {

using engine::World;
constexpr float kFrame = 1.0f / 60.0f;

class Manager : public Tavo::Corrin::Singleton<Manager> {
public:
    // Counted per object, so a value of 1 on a manager means that OnCreate ran once on that very
    // object.
    int createdCount = 0;

protected:
    void OnCreate() override { ++createdCount; }
};

class SingletonTest : public ::testing::Test {
protected:
    SingletonTest() {
        // The callback builds the scene's contents on each load, so loading "WithManager" twice
        // yields two separate managers.
        world.scenes().Register("WithManager", [this](engine::Scene&) {
            world.CreateObject("manager").AddComponent<Manager>();
        });
        world.scenes().Register("Empty", [](engine::Scene&) {});
    }
    World world;
};

TEST_F(SingletonTest, FindsTheLiveManagerAndNeverCreatesOne) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    world.scenes().LoadSceneNow("WithManager");
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(world.FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(SingletonTest, AfterTheSceneIsReplacedFindsTheNewScenesManagerOrNone) {
    world.scenes().LoadSceneNow("WithManager");
    Manager* old = Manager::Instance();
    ASSERT_NE(old, nullptr);

    world.scenes().LoadSceneNow("WithManager");
    Manager* fresh = Manager::Instance();
    ASSERT_NE(fresh, nullptr);
    // The count identifies the new manager. Comparing the pointer with the old one would prove
    // nothing, as a freed address can be used again.
    EXPECT_EQ(fresh->createdCount, 1);
    EXPECT_EQ(world.FindObjectOfType<Manager>(), fresh);

    world.scenes().LoadSceneNow("Empty");
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, AnAsyncLoadReplacesTheCachedManager) {
    world.scenes().LoadSceneNow("WithManager");
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<Manager> old(Manager::Instance());
    auto op = world.scenes().LoadSceneAsync("WithManager");
    // The asynchronous load advances as the world is stepped, so the loop drives it to its end.
    while (!op->isDone()) {
        world.Step(kFrame);
    }
    EXPECT_FALSE(old);
    ASSERT_NE(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, AWorldThatEndedLeavesNoInstanceBehind) {
    {
        // The fixture's own world has no manager, so once this one is destroyed there is nothing
        // left to find.
        World other;
        other.CreateObject("manager").AddComponent<Manager>();
        ASSERT_NE(Manager::Instance(), nullptr);
    }
    EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
