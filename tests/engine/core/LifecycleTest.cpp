/*
 * Pins down when component hooks run as objects are created, switched on and off, and destroyed.
 * Probe appends "<label>:<hook>" to a log shared with the fixture, and the tests compare that log
 * after calls that act at once (AddComponent, SetActive) and after World::Step, which runs starts,
 * updates and deferred destruction. Other tests cover what Ref handles and type searches return
 * once an object is gone, and how many physics steps a stretch of game time gives.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/Probe.h"

using engine::World;
using test::Probe;
using Log = std::vector<std::string>;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class LifecycleTest : public ::testing::Test {
protected:
    Log log;  // outlives the world, whose teardown still records hooks
    World world;
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossTheFirstFrames) {
    auto& object = world.CreateObject("a");
    auto& probe = object.AddComponent<Probe>(log, "a");
    // Create and enable run inside AddComponent on an active object, before any Step; start waits
    // for the first frame.
    EXPECT_EQ(log, (Log{"a:create", "a:enable"}));
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(log, (Log{"a:create", "a:enable", "a:start", "a:update", "a:update"}));
    EXPECT_EQ(probe.updates, 2);
}

TEST_F(LifecycleTest, ABuildCreatesComponentsAfterTheBuilderInCreationOrder) {
    world.scenes().Register("Level", [&](engine::Scene&) {
        auto& first = world.CreateObject("first");
        first.AddComponent<Probe>(log, "first");
        // Logged after the first AddComponent, yet it comes first in the result: during a build
        // the create and enable hooks are held back until the builder returns, so a builder can
        // finish wiring objects before any hook sees them.
        log.push_back("builder:between");
        auto& second = world.CreateObject("second");
        second.AddComponent<Probe>(log, "second");
    });
    world.scenes().LoadSceneNow("Level");
    EXPECT_EQ(log, (Log{"builder:between", "first:create", "first:enable", "second:create",
                        "second:enable"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreateUntilActivated) {
    auto& object = world.CreateObject("a");
    // Must come before AddComponent, which would otherwise run the create and enable hooks on the
    // spot.
    object.SetActive(false);
    object.AddComponent<Probe>(log, "a");
    world.Step(kFrame);
    EXPECT_TRUE(log.empty());
    object.SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(log, (Log{"a:create", "a:enable", "a:start", "a:update"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndStopsUpdates) {
    auto& parent = world.CreateObject("parent");
    auto& child = world.CreateObject("child", &parent.transform());
    auto& probe = child.AddComponent<Probe>(log, "child");
    world.Step(kFrame);
    parent.SetActive(false);
    // The child's own flag stays set; only the value combined with its ancestors changes. That is
    // how it comes back on when the parent does, without being switched on itself.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    world.Step(kFrame);
    EXPECT_EQ(probe.updates, 1);
    // The step in between added no update, so the disable hook is still the last entry.
    EXPECT_EQ(log.back(), "child:disable");
    parent.SetActive(true);
    EXPECT_EQ(log.back(), "child:enable");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButIsCreated) {
    auto& object = world.CreateObject("a");
    object.SetActive(false);
    auto& probe = object.AddComponent<Probe>(log, "a");
    probe.SetEnabled(false);
    object.SetActive(true);
    world.Step(kFrame);
    // Activation creates even a disabled component, but enable and start are held until
    // SetEnabled(true).
    EXPECT_EQ(log, (Log{"a:create"}));
    probe.SetEnabled(true);
    world.Step(kFrame);
    EXPECT_EQ(log, (Log{"a:create", "a:enable", "a:start", "a:update"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    auto& object = world.CreateObject("a");
    object.AddComponent<Probe>(log, "a");
    engine::Ref<engine::SceneObject> ref(object);
    world.Destroy(object);
    EXPECT_TRUE(ref);  // still there until the frame ends
    world.Step(kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.back(), "a:destroy");
    EXPECT_EQ(log[log.size() - 2], "a:disable");
}

// A component that switches another one on when it is disabled, as a note re-arming its
// trigger does when it goes back to its pool.
class ReenableOnDisable : public engine::Component {
public:
    explicit ReenableOnDisable(engine::Component& other) : other_(other) {}

protected:
    void OnDisable() override { other_.SetEnabled(true); }

private:
    engine::Component& other_;
};

// The probe is already disabled when the object goes, so it gets no disable hook of its own. The
// other component's OnDisable then tries to enable it; if that worked, the log would show
// "a:enable" and a type search could return a component about to be freed.
TEST_F(LifecycleTest, ADisableHookCannotSwitchOnWhatIsBeingDestroyed) {
    auto& object = world.CreateObject("a");
    auto& probe = object.AddComponent<Probe>(log, "a");
    probe.SetEnabled(false);
    object.AddComponent<ReenableOnDisable>(probe);
    log.clear();
    world.Destroy(object);
    world.Step(kFrame);
    EXPECT_EQ(log, (Log{"a:destroy"}));
    EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
}

TEST_F(LifecycleTest, RefsToChildrenAndComponentsEmptyWhenTheTreeIsDestroyed) {
    auto& parent = world.CreateObject("parent");
    auto& child = world.CreateObject("child", &parent.transform());
    engine::Ref<Probe> probe(child.AddComponent<Probe>(log, "child"));
    engine::Ref<engine::Transform> transform(child.transform());
    world.Destroy(parent);
    world.Step(kFrame);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(transform);
    // Only the parent was passed to Destroy; the child goes with it, so the count falls from 2 to
    // 0.
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, ARefNeverResolvesToALaterObjectInTheSameSlot) {
    auto& first = world.CreateObject("first");
    engine::Ref<engine::SceneObject> stale(first);
    world.Destroy(first);
    world.Step(kFrame);
    auto& second = world.CreateObject("second");
    EXPECT_FALSE(stale);
    // Even if the new object takes over the freed slot, the old handle must stay empty instead of
    // pointing at a stranger.
    EXPECT_NE(stale.get(), &second);
}

TEST_F(LifecycleTest, ComponentsEnabledDuringUpdateStartNextFrame) {
    struct Spawner : engine::Component {
        // A local class cannot use the test's local variables, so the log is handed in through
        // this pointer. It is set after AddComponent returns, which is early enough because
        // OnUpdate first runs in a Step.
        Log* log;
        bool spawned = false;
        void OnUpdate() override {
            if (!spawned) {
                spawned = true;
                World::Current().CreateObject("late").AddComponent<Probe>(*log, "late");
            }
        }
    };
    world.CreateObject("spawner").AddComponent<Spawner>().log = &log;
    world.Step(kFrame);
    world.Step(kFrame);
    // The first step creates and enables the new component from within an update; its start and
    // first update belong to the second step.
    EXPECT_EQ(log, (Log{"late:create", "late:enable", "late:start", "late:update"}));
}

TEST_F(LifecycleTest, FindObjectOfTypeSkipsInactiveAndDestroyed) {
    auto& a = world.CreateObject("a");
    auto& probeA = a.AddComponent<Probe>(log, "a");
    auto& b = world.CreateObject("b");
    auto& probeB = b.AddComponent<Probe>(log, "b");
    EXPECT_EQ(world.FindObjectOfType<Probe>(), &probeA);
    a.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), &probeB);
    world.Destroy(b);
    world.Step(kFrame);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
}

TEST_F(LifecycleTest, PhysicsStepsFollowGameTime) {
    struct Stepper : engine::Component {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    auto& stepper = world.CreateObject("s").AddComponent<Stepper>();
    // A step of zero length adds no game time, so the total below stays at exactly 0.5 s.
    world.Step(0.0f);  // starts the component
    for (int i = 0; i < 10; ++i) {
        world.Step(0.05f);  // 0.5 s in all: 25 steps of 0.02 s
    }
    EXPECT_EQ(stepper.steps, 25);
    // With the scale at zero, the 0.05 s frame adds no game time and so no physics step, where at
    // normal speed it would add at least two.
    engine::Time::SetTimeScale(0.0f);
    world.Step(0.05f);
    EXPECT_EQ(stepper.steps, 25);
}

}  // namespace
