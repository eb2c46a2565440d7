/*
 * Checks how routines, written as coroutines, are run by a world: when they start, wait, resume,
 * nest and end. Starting one runs it at once up to its first wait, and each world step then
 * resumes those whose wait is over. The routines report through references to the test's own
 * variables, so these must live as long as the routine does. The fixture supplies a world, a host
 * object to start routines on and a log for checking order.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/diagnostics/HeapAllocations.h"
#include "engine/routine/Routine.h"

namespace {

using engine::Routine;
using engine::World;
constexpr float kFrame = 0.1f;

struct Host : engine::Component {
    using Component::StartRoutine;
};

class RoutineTest : public ::testing::Test {
protected:
    World world;
    // Members are initialised in the order they are declared, so the world has to stay above the
    // host it creates.
    Host& host = world.CreateObject("host").AddComponent<Host>();
    std::vector<std::string> log;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kFrame);
        }
    }
};

Routine Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await engine::NextFrame();
    log.push_back("frame");
    co_await engine::WaitSeconds(0.25f);
    log.push_back("seconds");
}

// The 0.25 s wait begins in the first frame. Two more frames bring it to 0.2 s, which is too
// little, and the third to 0.3 s, which ends it.
TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenOncePerFrame) {
    host.StartRoutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    Frames(1);
    EXPECT_EQ(log.back(), "frame");
    Frames(2);
    EXPECT_EQ(log.size(), 2u);  // 0.2 s of 0.25 s
    Frames(1);
    EXPECT_EQ(log.back(), "seconds");
}

Routine WaitGameThenReal(bool& gameDone, bool& realDone, float seconds, bool real) {
    if (real) {
        co_await engine::WaitRealSeconds(seconds);
        realDone = true;
    } else {
        co_await engine::WaitSeconds(seconds);
        gameDone = true;
    }
}

TEST_F(RoutineTest, TimeScaleZeroFreezesGameWaitsButNotRealOnes) {
    bool gameDone = false;
    bool realDone = false;
    host.StartRoutine(WaitGameThenReal(gameDone, realDone, 0.5f, false));
    host.StartRoutine(WaitGameThenReal(gameDone, realDone, 0.5f, true));
    // With the scale at zero, ten frames add 1 s of real time and no game time, so only the real
    // wait of 0.5 s can end.
    engine::Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_FALSE(gameDone);
    EXPECT_TRUE(realDone);
    engine::Time::SetTimeScale(1.0f);
    // Six frames give 0.6 s; five would reach 0.5 s only to within float rounding.
    Frames(6);
    EXPECT_TRUE(gameDone);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child begin");
    co_await engine::NextFrame();
    log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
    co_await Child(log);
    log.push_back("parent after child");
}

TEST_F(RoutineTest, AwaitedRoutineRunsAsAStepOfItsCaller) {
    host.StartRoutine(Parent(log));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child begin", "child end", "parent after child"}));
}

// The child has begun inside StartRoutine, so its first line is already logged. A running count of
// zero shows that neither the parent nor the child is left behind.
TEST_F(RoutineTest, StoppingTheParentStopsTheAwaitedChild) {
    auto handle = host.StartRoutine(Parent(log));
    host.StopRoutine(handle);
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child begin"}));
    EXPECT_EQ(world.routines().runningCount(), 0u);
}

Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await engine::NextFrame();
    }
}

TEST_F(RoutineTest, RoutinesStopWithTheirObject) {
    int ticks = 0;
    host.StartRoutine(Forever(ticks));
    Frames(2);
    host.sceneObject().SetActive(false);
    Frames(2);
    // One tick comes from the start itself and one from each of the two frames before the object
    // was switched off.
    EXPECT_EQ(ticks, 3);
    host.sceneObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 3);  // not restarted
    // Once the object is active again it accepts new routines, although the old one stays stopped.
    EXPECT_FALSE(host.StartRoutine(Forever(ticks)) == engine::RoutineHandle{});
    world.Destroy(host.sceneObject());
    Frames(1);
    EXPECT_EQ(world.routines().runningCount(), 0u);
}

// A refused routine is not run even up to its first wait, so ticks stays at 0, and the handle
// returned tests as false.
TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefused) {
    int ticks = 0;
    host.sceneObject().SetActive(false);
    EXPECT_FALSE(host.StartRoutine(Forever(ticks)));
    EXPECT_EQ(ticks, 0);
}

Routine DeactivatesItself(Host& host, int& after) {
    co_await engine::NextFrame();
    host.sceneObject().SetActive(false);
    ++after;  // the routine finishes its step, then is stopped
    co_await engine::NextFrame();
    ++after;
}

// A coroutine may be destroyed only while it is suspended, so the stop has to wait until the
// running step reaches its next co_await. That is why after reaches 1 but never 2.
TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectEndsSafely) {
    int after = 0;
    host.StartRoutine(DeactivatesItself(host, after));
    Frames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(world.routines().runningCount(), 0u);
}

Routine UntilFlag(bool& flag, bool& done) {
    co_await engine::WaitUntil([&] { return flag; });
    done = true;
}

TEST_F(RoutineTest, WaitUntilAndWaitFor) {
    bool flag = false;
    bool done = false;
    auto waited = host.StartRoutine(UntilFlag(flag, done));
    bool otherDone = false;
    // A static function keeps its parameters in the coroutine's own frame. Captures of a lambda
    // would stay in the lambda object and be lost with it if that went first.
    struct Waiter {
        static Routine Run(engine::RoutineHandle h, bool& d) {
            co_await engine::WaitFor(h);
            d = true;
        }
    };
    host.StartRoutine(Waiter::Run(waited, otherDone));
    Frames(3);
    EXPECT_FALSE(done);
    flag = true;
    Frames(1);
    EXPECT_TRUE(done);
    // The waiter is given one more frame, so the test leaves open whether it resumes in the same
    // frame as the routine it waits for or in the next.
    Frames(1);
    EXPECT_TRUE(otherDone);
}

struct CountdownWait : engine::CustomWait {
    int left;
    explicit CountdownWait(int n) : left(n) {}
    // Each question uses up one count, so the result depends on how often it is asked. Starting
    // from 2, the answers are true, true, false, and the routine goes on in the third frame. This
    // holds only if starting the routine does not ask as well.
    bool keepWaiting() override { return left-- > 0; }
};

Routine UseCustom(CountdownWait& wait, bool& done) {
    co_await wait;
    done = true;
}

TEST_F(RoutineTest, CustomWaitIsAskedEveryFrame) {
    CountdownWait wait(2);
    bool done = false;
    host.StartRoutine(UseCustom(wait, done));
    Frames(2);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
}

Routine OneFrame() {
    co_await engine::NextFrame();
}

// Routines end into room made when they started: a frame that ends more of them than any
// frame before, of a size never seen before, takes nothing from the heap.
TEST_F(RoutineTest, EndingMoreRoutinesThanEverAllocatesNothing) {
    Frames(1);
    for (const int count : {10, 300}) {
        for (int i = 0; i < count; ++i) {
            host.StartRoutine(OneFrame());
        }
        // Read after the routines have started, so what starting them allocates is not counted,
        // only what the frame that ends them does.
        const int64_t before = engine::HeapAllocations();
        Frames(1);
        EXPECT_EQ(engine::HeapAllocations() - before, 0) << count << " routines";
        EXPECT_EQ(world.routines().runningCount(), 0u);
    }
}

}  // namespace
