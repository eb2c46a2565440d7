#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace engine {
namespace {

struct QuietSystem final : WorldSystem {};

struct LateSystem final : WorldSystem {
    int physicsSteps = 0;
    int updates = 0;
    void OnPhysicsStep(World&) override { ++physicsSteps; }
    void OnUpdate(World&) override { ++updates; }
};

// Creates another system from inside a hook, as a contact callback does when it is the first
// to use a module.
struct FirstSystem final : WorldSystem {
    void OnPhysicsStep(World& world) override { (void)world.System<LateSystem>(); }
};

TEST(WorldSystems, ASystemCreatedDuringAHookJoinsFromTheNextHook) {
    World world;
    (void)world.System<FirstSystem>();
    (void)world.System<QuietSystem>();  // one after it, walked while the list grows
    world.Step(world.clock().fixedDeltaTime);
    LateSystem* late = world.FindSystem<LateSystem>();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->physicsSteps, 0) << "not inside the pass that created it";
    EXPECT_EQ(late->updates, 1);
    world.Step(world.clock().fixedDeltaTime);
    EXPECT_EQ(late->physicsSteps, 1);
}

}  // namespace
}  // namespace engine
