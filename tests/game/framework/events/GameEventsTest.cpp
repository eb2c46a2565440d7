/*
 * Checks event channels and the listener components that hook onto them. A listener is given a
 * response and a channel; raising the channel runs the responses of the listeners registered at
 * that moment, before the raise returns. Tests change the registration by enabling, disabling,
 * destroying or moving a listener, then raise and compare what was recorded, in order. Different
 * values per raise show which one was heard.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/framework/events/FloatEvent.h"
#include "game/framework/events/IntEvent.h"
#include "game/framework/events/StringEvent.h"
#include "game/framework/events/TransformEvent.h"
#include "game/framework/events/Vector3Event.h"
#include "game/framework/events/VoidEvent.h"

namespace {

using namespace TavoCorrin::GameEvents;

class GameEventsTest : public ::testing::Test {
protected:
    // A listener on `channel` that records "<label>:<value>".
    IntListener& Listen(const std::string& label, std::shared_ptr<IntEvent> on) {
        // The listener is enabled from the start, so setting the channel is enough to register it.
        // The response is attached first, which leaves no moment when a raise would find it
        // without one. A null channel is allowed.
        auto& listener = world.CreateObject(label).AddComponent<IntListener>();
        listener.OnEventResponse().AddListener(
            [this, label](int32_t value) { heard.push_back(label + ":" + std::to_string(value)); });
        listener.SetGameEvent(std::move(on));
        return listener;
    }

    engine::World world;
    std::shared_ptr<IntEvent> channel = std::make_shared<IntEvent>();
    std::vector<std::string> heard;
};

TEST_F(GameEventsTest, ARaiseReachesTheNewestListenerFirst) {
    Listen("A", channel);
    Listen("B", channel);
    Listen("C", channel);
    channel->Raise(7);
    EXPECT_EQ(heard, (std::vector<std::string>{"C:7", "B:7", "A:7"}));
}

TEST_F(GameEventsTest, RegisteringTwiceKeepsOneEntry) {
    IntListener& listener = Listen("A", channel);
    // The listener is already registered through its channel. A second entry would make a single
    // raise record "A:1" twice.
    channel->RegisterListener(listener);
    EXPECT_EQ(channel->ListenerCount(), 1u);
    channel->Raise(1);
    EXPECT_EQ(heard, std::vector<std::string>{"A:1"});
}

TEST_F(GameEventsTest, ListenersHearOnlyWhileEnabled) {
    IntListener& listener = Listen("A", channel);
    // Being disabled and sitting on an inactive object both cut the listener off. A value raised
    // meanwhile is lost and not delivered later: 1 does not appear after enabling again.
    listener.SetEnabled(false);
    channel->Raise(1);
    listener.SetEnabled(true);
    channel->Raise(2);
    listener.sceneObject().SetActive(false);
    channel->Raise(3);
    EXPECT_EQ(heard, std::vector<std::string>{"A:2"});
}

TEST_F(GameEventsTest, AListenerWithoutAChannelDoesNothing) {
    IntListener& listener = Listen("A", nullptr);
    // Switching off and on runs the leaving and joining steps with no channel to act on.
    listener.SetEnabled(false);
    listener.SetEnabled(true);
    EXPECT_EQ(listener.GameEvent(), nullptr);
    EXPECT_EQ(channel->ListenerCount(), 0u);
}

TEST_F(GameEventsTest, AListenerMayLeaveDuringARaise) {
    Listen("A", channel);
    IntListener& leaving = Listen("B", channel);
    // This is B's second response, so "B:1" is recorded before B leaves. B goes while the raise is
    // still going through the listeners, and A, next in line, must be neither skipped nor called
    // twice. The second raise shows that B is really gone.
    leaving.OnEventResponse().AddListener([&](int32_t) { leaving.SetEnabled(false); });
    Listen("C", channel);
    channel->Raise(1);
    channel->Raise(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"C:1", "B:1", "A:1", "C:2", "A:2"}));
}

TEST_F(GameEventsTest, ADestroyedListenerLeavesItsChannel) {
    IntListener& listener = Listen("A", channel);
    world.Destroy(listener.sceneObject());
    // The count is read after a step, so the test leaves open whether the listener goes at once or
    // when the step clears destroyed objects.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(channel->ListenerCount(), 0u);
    channel->Raise(1);
    EXPECT_TRUE(heard.empty());
}

TEST_F(GameEventsTest, ChangingTheChannelOfAnEnabledListenerMovesIt) {
    IntListener& listener = Listen("A", channel);
    auto other = std::make_shared<IntEvent>();
    // The listener stays enabled, so the setter itself must leave the old channel and join the new
    // one. Otherwise it would record "A:1" or miss the 2.
    listener.SetGameEvent(other);
    channel->Raise(1);
    other->Raise(2);
    EXPECT_EQ(heard, std::vector<std::string>{"A:2"});
    EXPECT_EQ(channel->ListenerCount(), 0u);
}

TEST_F(GameEventsTest, EveryPayloadKindIsCarried) {
    std::vector<std::string> got;
    auto voidChannel = std::make_shared<VoidEvent>();
    auto& onVoid = world.CreateObject("void").AddComponent<VoidListener>();
    // This channel is raised without a value, yet its response still takes one parameter, an empty
    // payload.
    onVoid.OnEventResponse().AddListener([&](const Void&) { got.push_back("void"); });
    onVoid.SetGameEvent(voidChannel);

    auto floatChannel = std::make_shared<FloatEvent>();
    auto& onFloat = world.CreateObject("float").AddComponent<FloatListener>();
    onFloat.OnEventResponse().AddListener([&](float v) { got.push_back(std::to_string(v)); });
    onFloat.SetGameEvent(floatChannel);

    auto stringChannel = std::make_shared<StringEvent>();
    auto& onString = world.CreateObject("string").AddComponent<StringListener>();
    onString.OnEventResponse().AddListener([&](const std::string& v) { got.push_back(v); });
    onString.SetGameEvent(stringChannel);

    auto transformChannel = std::make_shared<TransformEvent>();
    auto& onTransform = world.CreateObject("transform").AddComponent<TransformListener>();
    // The payload is a pointer to the transform itself, so the response can get from it to the
    // object's name.
    onTransform.OnEventResponse().AddListener(
        [&](engine::Transform* t) { got.push_back(t->sceneObject().name()); });
    onTransform.SetGameEvent(transformChannel);

    auto vectorChannel = std::make_shared<Vector3Event>();
    auto& onVector = world.CreateObject("vector").AddComponent<Vector3Listener>();
    // Records y alone, cut to a whole number, so 2.0 becomes "2".
    onVector.OnEventResponse().AddListener(
        [&](const glm::vec3& v) { got.push_back(std::to_string(static_cast<int>(v.y))); });
    onVector.SetGameEvent(vectorChannel);

    voidChannel->Raise();
    floatChannel->Raise(0.5f);
    stringChannel->Raise("hello");
    transformChannel->Raise(&world.CreateObject("target").transform());
    vectorChannel->Raise({1.0f, 2.0f, 3.0f});
    // std::to_string writes a float with six decimals, hence "0.500000".
    EXPECT_EQ(got, (std::vector<std::string>{"void", "0.500000", "hello", "target", "2"}));
}

}  // namespace
