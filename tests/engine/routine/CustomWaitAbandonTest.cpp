/*
 * Checks that a custom wait hears OnAbandoned() once if its routine goes away while waiting, and
 * not at all if the wait ended by itself. One wait is left through StopRoutine, one through a
 * deactivated object and one through a destroyed world.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace {

struct CountingWait final : engine::CustomWait {
    bool waiting = true;
    int abandoned = 0;
    bool keepWaiting() override { return waiting; }
    void OnAbandoned() override { ++abandoned; }
};

engine::Routine Await(CountingWait& wait) {
    co_await wait;
    co_await engine::NextFrame();
}

TEST(CustomWaitAbandonTest, OnlyAWaitLeftUnfinishedIsAbandoned) {
    // Destroyed after the waits declared below it, so the routines that refer to them must be over
    // before the function returns.
    engine::World world;
    auto& host = world.CreateObject("host").AddComponent<engine::Component>();
    CountingWait stopped;
    CountingWait finished;
    CountingWait lostWithItsObject;
    CountingWait lostWithTheWorld;
    engine::RoutineHandle first = host.StartRoutine(Await(stopped));
    host.StartRoutine(Await(finished));
    auto& other = world.CreateObject("other").AddComponent<engine::Component>();
    other.StartRoutine(Await(lostWithItsObject));

    host.StopRoutine(first);
    // The first step gets past the wait, the second past the NextFrame behind it.
    finished.waiting = false;
    world.Step(0.1f);
    world.Step(0.1f);
    other.sceneObject().SetActive(false);
    {
        engine::World inner;
        inner.CreateObject("host").AddComponent<engine::Component>().StartRoutine(
            Await(lostWithTheWorld));
    }

    EXPECT_EQ(stopped.abandoned, 1);
    EXPECT_EQ(finished.abandoned, 0);
    EXPECT_EQ(lostWithItsObject.abandoned, 1);
    EXPECT_EQ(lostWithTheWorld.abandoned, 1);
}

}  // namespace
