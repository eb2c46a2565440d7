/*
 * Hands out reusable wait objects from two pools, one per clock. Wait and WaitRealtime take an
 * object and set its deadline; the routine then polls keepWaiting, which puts the object back once
 * the deadline is reached. A wait abandoned earlier returns through OnAbandoned, and both ways
 * meet in Pool. The pools are shared by the whole program and have no lock, so they rely on use
 * from one thread.
 */
#include "game/framework/timer/BetterWaitForSeconds.h"

#include <memory>
#include <stack>
#include <vector>

#include "engine/time/Time.h"

namespace Tavo::Corrin {

// A stack of ready waits. The waits live as long as the program; each one is either in its
// pool or held by the one routine waiting on it.
template <class WaitKind>
class BetterWaitForSeconds::WaitPool {
public:
    WaitPool() {
        owned_.reserve(BetterWaitForSeconds::POOL_INITIAL_SIZE);
        for (int32_t i = 0; i < BetterWaitForSeconds::POOL_INITIAL_SIZE; ++i) {
            Put(Create());
        }
    }

    // An empty pool grows by one instead of failing: with 5 waits at the start, a sixth taken
    // while the others are out is newly created, and it joins the pool when it is put back.
    WaitKind& Take() {
        if (ready_.empty()) {
            return Create();
        }
        WaitKind& wait = *ready_.top();
        ready_.pop();
        // Cleared on the way out, otherwise Put would take the wait for one already pooled and
        // ignore its return.
        wait.pooled_ = false;
        return wait;
    }
    void Put(WaitKind& wait) {
        if (!wait.pooled_) {
            wait.pooled_ = true;
            ready_.push(&wait);
        }
    }
    [[nodiscard]] size_t size() const { return ready_.size(); }

private:
    // A new wait starts with pooled_ false, so it can go to a routine or to Put as it is. Each
    // wait has its own allocation, so references stay valid when owned_ grows.
    WaitKind& Create() { return *owned_.emplace_back(std::make_unique<WaitKind>()); }

    std::vector<std::unique_ptr<WaitKind>> owned_;
    std::stack<WaitKind*, std::vector<WaitKind*>> ready_;
};

namespace {

BetterWaitForSeconds::WaitPool<BetterWaitForSeconds::WaitForSeconds>& waitForSecondsPool() {
    // Built on first use, which also fills the pool with its initial waits.
    static BetterWaitForSeconds::WaitPool<BetterWaitForSeconds::WaitForSeconds> pool;
    return pool;
}

BetterWaitForSeconds::WaitPool<BetterWaitForSeconds::WaitForSecondsRealtime>&
waitForSecondsRealtimePool() {
    static BetterWaitForSeconds::WaitPool<BetterWaitForSeconds::WaitForSecondsRealtime> pool;
    return pool;
}

}  // namespace

void BetterWaitForSeconds::WaitForSeconds::Initialize(float seconds) {
    waitUntil = engine::Time::time() + seconds;
}

bool BetterWaitForSeconds::WaitForSeconds::keepWaiting() {
    if (engine::Time::time() < waitUntil) {
        return true;
    }
    // From here the next Take may hand out this same object, so nothing may touch its deadline
    // afterwards.
    Pool(*this);
    return false;
}

void BetterWaitForSeconds::WaitForSecondsRealtime::Initialize(float seconds) {
    waitUntil = engine::Time::realtimeSinceStartup() + seconds;
}

bool BetterWaitForSeconds::WaitForSecondsRealtime::keepWaiting() {
    if (engine::Time::realtimeSinceStartup() < waitUntil) {
        return true;
    }
    Pool(*this);
    return false;
}

BetterWaitForSeconds::WaitForSeconds& BetterWaitForSeconds::Wait(float seconds) {
    WaitForSeconds& wait = waitForSecondsPool().Take();
    // Sets the deadline anew each time, because a reused wait still carries its last one, which
    // has already passed or belonged to a stopped routine.
    wait.Initialize(seconds);
    return wait;
}

BetterWaitForSeconds::WaitForSecondsRealtime& BetterWaitForSeconds::WaitRealtime(float seconds) {
    WaitForSecondsRealtime& wait = waitForSecondsRealtimePool().Take();
    wait.Initialize(seconds);
    return wait;
}

void BetterWaitForSeconds::Pool(WaitForSeconds& wait) {
    waitForSecondsPool().Put(wait);
}

void BetterWaitForSeconds::Pool(WaitForSecondsRealtime& wait) {
    waitForSecondsRealtimePool().Put(wait);
}

size_t BetterWaitForSeconds::PooledWaitCount() {
    return waitForSecondsPool().size();
}

size_t BetterWaitForSeconds::PooledRealtimeWaitCount() {
    return waitForSecondsRealtimePool().size();
}

}  // namespace Tavo::Corrin
