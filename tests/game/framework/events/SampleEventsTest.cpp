/*
 * Scripted key presses run through a real world, and the string in a text component shows which
 * events arrived and what they carried. The fixture joins a raiser and a display by three shared
 * channels: a key press raises a channel, the channel's listener calls the sample text, and that
 * writes the string the tests compare. Each test builds a script, plays it to its end and only
 * then reads the text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Text.h"
#include "game/framework/events/SampleEventRaiser.h"
#include "game/framework/events/TestText.h"

namespace {

using namespace TavoCorrin::GameEvents;
using engine::Key;
using engine::ScriptedInput;

// The sample scene: a raiser on three channels, and a text whose listeners show each raise.
class SampleEventsTest : public ::testing::Test {
protected:
    SampleEventsTest() {
        auto& raiser = world.CreateObject("Raiser").AddComponent<SampleEventRaiser>();
        raiser.onPressedSpace = std::make_shared<VoidEvent>();
        raiser.onPressedE = std::make_shared<IntEvent>();
        raiser.intEventValue = 42;
        raiser.onPressedT = std::make_shared<TransformEvent>();
        raiser.transformValue = world.CreateObject("Crate").transform();

        auto& display = world.CreateObject("Display");
        text = &display.AddComponent<engine::Text>();
        auto& sample = display.AddComponent<TestText>();
        auto& onVoid = display.AddComponent<VoidListener>();
        // The lambdas hold the text component by reference, so they are valid only while the
        // display object lives in the world.
        onVoid.OnEventResponse().AddListener([&sample](const Void&) { sample.OnVoidEvent(); });
        onVoid.SetGameEvent(raiser.onPressedSpace);
        auto& onInt = display.AddComponent<IntListener>();
        onInt.OnEventResponse().AddListener([&sample](int32_t v) { sample.OnIntEvent(v); });
        onInt.SetGameEvent(raiser.onPressedE);
        auto& onTransform = display.AddComponent<TransformListener>();
        onTransform.OnEventResponse().AddListener(
            [&sample](engine::Transform* t) { sample.OnTransformEvent(t); });
        onTransform.SetGameEvent(raiser.onPressedT);
    }

    void Play(ScriptedInput script) {
        auto& source = world.System<engine::InputSystem>().SetSource(
            std::make_unique<ScriptedInput>(std::move(script)));
        // The limit of 60 frames ends the loop even if the script never reports that it is
        // finished.
        for (int i = 0; i < 60 && !static_cast<ScriptedInput&>(source).finished(); ++i) {
            world.Step(1.0f / 60.0f);
        }
        // One more step gives input from the script's last frame a chance to reach the text.
        world.Step(1.0f / 60.0f);
    }
    static ScriptedInput& Press(ScriptedInput& script, Key key) {
        // A press takes two frames, one down and one up; the release between presses lets the same
        // key count again.
        return script.KeyDown(key).WaitFrames(1).KeyUp(key).WaitFrames(1);
    }

    engine::World world;
    engine::Text* text = nullptr;
};

TEST_F(SampleEventsTest, PressingSpaceThreeTimesShowsThree) {
    ScriptedInput script;
    for (int i = 0; i < 3; ++i) {
        Press(script, Key::Space);
    }
    Play(std::move(script));
    EXPECT_EQ(text->text, "3");
}

TEST_F(SampleEventsTest, ETellsTheValueAndTTheObjectName) {
    ScriptedInput script;
    Press(script, Key::E);
    Play(std::move(script));
    EXPECT_EQ(text->text, "42");
    ScriptedInput next;
    Press(next, Key::T);
    // The second script replaces the input source in the same world, so "Crate" must overwrite the
    // "42" left by the first.
    Play(std::move(next));
    EXPECT_EQ(text->text, "Crate");
}

TEST_F(SampleEventsTest, HoldingAKeyRaisesOnce) {
    // No release is scripted, so the key stays down for ten frames and must still count as one
    // press.
    Play(std::move(ScriptedInput().KeyDown(Key::Space).WaitFrames(10)));
    EXPECT_EQ(text->text, "1");
}

}  // namespace
