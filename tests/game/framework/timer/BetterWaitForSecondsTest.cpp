/*
 * Checks the pooled waits that routines await, with one pool for game time and one for real time.
 * Asking for a wait takes it out of its pool, and it returns when it is over, when its routine is
 * stopped, or through Pool. The pools are static and outlast a test, so the tests compare against
 * counts taken beforehand and give back what they took.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/framework/timer/BetterWaitForSeconds.h"

namespace {

using engine::World;
using Tavo::Corrin::BetterWaitForSeconds;
constexpr float kFrame = 0.1f;

// The counter is reached only if the wait runs to its end, so a stopped routine leaves it alone.
// It is held by reference across the suspension and must outlive the last resume.
engine::Routine WaitGame(float seconds, int& done) {
    co_await BetterWaitForSeconds::Wait(seconds);
    ++done;
}

engine::Routine WaitReal(float seconds, int& done) {
    co_await BetterWaitForSeconds::WaitRealtime(seconds);
    ++done;
}

class BetterWaitForSecondsTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            world.Step(kFrame);
        }
    }
    World world;
    engine::Component& host = world.CreateObject("host").AddComponent<engine::Component>();
};

TEST_F(BetterWaitForSecondsTest, StartsWithFiveWaitsOfEachKind) {
    EXPECT_EQ(BetterWaitForSeconds::POOL_INITIAL_SIZE, 5);
    // At least five, not exactly five, because earlier tests may have added waits to the pool.
    EXPECT_GE(BetterWaitForSeconds::PooledWaitCount(), 5u);
    EXPECT_GE(BetterWaitForSeconds::PooledRealtimeWaitCount(), 5u);
}

TEST_F(BetterWaitForSecondsTest, ASixthWaitAtOnceIsCreatedAndJoinsThePoolWhenDone) {
    // Empty the pool down to five, whatever earlier tests left in it.
    std::vector<BetterWaitForSeconds::WaitForSeconds*> extra;
    while (BetterWaitForSeconds::PooledWaitCount() > 5) {
        extra.push_back(&BetterWaitForSeconds::Wait(0.0f));
    }
    int done = 0;
    // Each routine runs up to its first co_await as it is started, so all six waits are taken
    // before any frame: five from the pool and one newly created.
    for (int i = 0; i < 6; ++i) {
        host.StartRoutine(WaitGame(0.25f, done));
    }
    EXPECT_EQ(BetterWaitForSeconds::PooledWaitCount(), 0u);
    // With frames of 0.1 s, a wait of 0.25 s is first over on the third frame, at 0.3 s.
    Frames(3);
    EXPECT_EQ(done, 6);
    EXPECT_EQ(BetterWaitForSeconds::PooledWaitCount(), 6u);
    for (auto* wait : extra) {
        BetterWaitForSeconds::Pool(*wait);
    }
}

TEST_F(BetterWaitForSecondsTest, RealTimeWaitsEndWhileTheGameIsPausedGameWaitsDoNot) {
    int game = 0;
    int real = 0;
    host.StartRoutine(WaitGame(0.5f, game));
    host.StartRoutine(WaitReal(0.5f, real));
    // With a scale of 0 the game clock stands still through 25 frames, so the game wait still
    // needs its full five afterwards. The real wait of 0.5 s ends on the fifth frame regardless.
    engine::Time::SetTimeScale(0.0f);
    Frames(4);
    EXPECT_EQ(real, 0);
    Frames(1);
    EXPECT_EQ(real, 1);
    Frames(20);
    EXPECT_EQ(game, 0);
    engine::Time::SetTimeScale(1.0f);
    Frames(5);
    EXPECT_EQ(game, 1);
}

TEST_F(BetterWaitForSecondsTest, AWaitEndsOnTheGameClock) {
    auto& wait = BetterWaitForSeconds::Wait(0.3f);
    EXPECT_FLOAT_EQ(wait.waitUntil, engine::Time::time() + 0.3f);
    EXPECT_TRUE(wait.keepWaiting());
    Frames(3);
    EXPECT_FALSE(wait.keepWaiting());
}

TEST_F(BetterWaitForSecondsTest, AStoppedRoutineHandsItsWaitBack) {
    const size_t game = BetterWaitForSeconds::PooledWaitCount();
    const size_t real = BetterWaitForSeconds::PooledRealtimeWaitCount();
    int done = 0;
    engine::RoutineHandle stopped = host.StartRoutine(WaitGame(10.0f, done));
    host.StartRoutine(WaitReal(10.0f, done));
    EXPECT_EQ(BetterWaitForSeconds::PooledWaitCount(), game - 1);
    EXPECT_EQ(BetterWaitForSeconds::PooledRealtimeWaitCount(), real - 1);
    // The two routines are ended in different ways, one by its handle and the other by
    // deactivating its object. Both have to return their wait.
    host.StopRoutine(stopped);
    host.sceneObject().SetActive(false);
    EXPECT_EQ(BetterWaitForSeconds::PooledWaitCount(), game);
    EXPECT_EQ(BetterWaitForSeconds::PooledRealtimeWaitCount(), real);
    EXPECT_EQ(done, 0);
}

TEST_F(BetterWaitForSecondsTest, AWaitAwaitedTwiceIsPooledOnce) {
    const size_t before = BetterWaitForSeconds::PooledRealtimeWaitCount();
    auto& wait = BetterWaitForSeconds::WaitRealtime(0.0f);
    // A wait of 0 seconds is over at once, and finding that out returns it to the pool. Asking
    // again must not add it a second time, or two later callers could be given the same object.
    EXPECT_FALSE(wait.keepWaiting());
    EXPECT_FALSE(wait.keepWaiting());
    EXPECT_EQ(BetterWaitForSeconds::PooledRealtimeWaitCount(), before);
    // Two routines asking now get two different waits.
    auto& a = BetterWaitForSeconds::WaitRealtime(1.0f);
    auto& b = BetterWaitForSeconds::WaitRealtime(2.0f);
    EXPECT_NE(&a, &b);
    // No routine awaited these two, so they are returned by hand.
    BetterWaitForSeconds::Pool(a);
    BetterWaitForSeconds::Pool(b);
}

}  // namespace
