/*
 * Checks how subscriptions to engine::Event live and die: a handle ends its listener when it goes
 * out of scope, the set of listeners may change in the middle of a Raise, and a handle may outlast
 * its event.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/event/Event.h"

namespace {

TEST(EventTest, SubscriptionEndsWithItsHandle) {
    engine::Event<int> event;
    int sum = 0;
    {
        auto sub = event.Subscribe([&](int v) { sum += v; });
        event.Raise(2);
    }
    event.Raise(5);
    EXPECT_EQ(sum, 2);
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, ListenersAddedDuringARaiseWaitForTheNextOne) {
    engine::Event<> event;
    int calls = 0;
    std::vector<engine::Subscription> subs;
    subs.push_back(event.Subscribe([&] {
        ++calls;
        subs.push_back(event.Subscribe([&] { ++calls; }));
    }));
    event.Raise();
    EXPECT_EQ(calls, 1);
    event.Raise();
    // The second Raise calls the original listener and the one added by the first Raise, so 1 + 2
    // = 3; the listener added this time waits again.
    EXPECT_EQ(calls, 3);
}

TEST(EventTest, ListenerRemovedDuringARaiseIsNotCalled) {
    engine::Event<> event;
    std::optional<engine::Subscription> second;
    int secondCalls = 0;
    auto first = event.Subscribe([&] { second.reset(); });
    second = event.Subscribe([&] { ++secondCalls; });
    event.Raise();
    EXPECT_EQ(secondCalls, 0);
}

TEST(EventTest, HandleOutlivingTheEventIsHarmless) {
    engine::Subscription sub;
    {
        engine::Event<> event;
        sub = event.Subscribe([] {});
    }
    sub.Reset();
    EXPECT_FALSE(sub.active());
}

}  // namespace
