/*
 * Plays scripts of pointer, key and wait steps into a world and checks what the game reads through
 * the static Input calls. A script is built by chained calls or parsed from JSON, handed to the
 * input system as its source, and then advanced by stepping the world. Many tests write the result
 * as one letter per frame, so that timing can be compared as a string. The last tests check that
 * malformed scripts are refused with a message that names the step or the file.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/resources/AssetError.h"

using engine::Input;
using engine::InputSystem;
using engine::Key;
using engine::ScriptedInput;
using engine::TouchPhase;
using engine::World;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One letter per frame: D went down, U went up, B both (up, then down again), H held,
// '.' nothing.
std::string Timeline(World& world, int frames) {
    std::string line;
    for (int i = 0; i < frames; ++i) {
        world.Step(kFrame);
        const bool down = Input::GetMouseButtonDown(0);
        const bool up = Input::GetMouseButtonUp(0);
        // Both flags are tested first, since a frame with a release and a press would otherwise
        // show as D. The held state comes last because the button is already held in the frame of
        // its press.
        line += down && up ? 'B' : down ? 'D' : up ? 'U' : Input::GetMouseButton(0) ? 'H' : '.';
    }
    return line;
}

// GoogleTest makes a new fixture for each test, so no input state carries over from one to the
// next. Tests that run a table of cases step a fresh world per case instead, for the same reason.
class ScriptedInputTest : public ::testing::Test {
protected:
    // Hands the script over to the input system. The cast is valid because the source installed
    // here is a ScriptedInput; the reference is good only while the world keeps that source.
    ScriptedInput& Install(ScriptedInput script = {}) {
        auto& source = world.System<InputSystem>().SetSource(
            std::make_unique<ScriptedInput>(std::move(script)));
        return static_cast<ScriptedInput&>(source);
    }

    std::string PointerTimeline(int frames) { return Timeline(world, frames); }

    World world;
};

TEST_F(ScriptedInputTest, DownAndUpFlagsLastExactlyOneFrame) {
    struct Case {
        const char* name;
        ScriptedInput script;
        std::string expected;
    };
    std::vector<Case> cases;
    // The press falls in frame 1 and the wait of 3 frames puts the release in frame 4, which gives
    // D, two H and U.
    cases.push_back({"held for 3 frames",
                     ScriptedInput().PointerDown({10, 10}).WaitFrames(3).PointerUp(), "DHHU.."});
    // A release in the frame of its press lands one frame later.
    cases.push_back(
        {"tap within one frame", ScriptedInput().PointerDown({10, 10}).PointerUp(), "DU...."});
    // Frame 1 shows the first press. Its release moves to frame 2, where the second press follows
    // at once, hence B; the second release then has to wait for frame 3.
    cases.push_back(
        {"two taps in one frame",
         ScriptedInput().PointerDown({1, 1}).PointerUp().PointerDown({2, 2}).PointerUp(),
         "DBU..."});
    // The lone release leaves no U. The wait of 0.01 s is shorter than a frame of about 0.0167 s,
    // so the press is due in the second frame.
    cases.push_back({"release without press",
                     ScriptedInput().PointerUp().Wait(0.01).PointerDown({1, 1}), ".DHHHH"});
    // The cases are not const because each script is moved out of its case into the world.
    for (Case& c : cases) {
        World fresh;
        auto& source = fresh.System<InputSystem>().SetSource(
            std::make_unique<ScriptedInput>(std::move(c.script)));
        EXPECT_EQ(Timeline(fresh, 6), c.expected) << c.name;
        // After six frames no step may be left over, even where the pointer is still held.
        EXPECT_TRUE(static_cast<ScriptedInput&>(source).finished()) << c.name;
    }
}

TEST_F(ScriptedInputTest, OnlyThePrimaryButtonIsTracked) {
    Install(ScriptedInput().PointerDown({10, 10}));
    world.Step(kFrame);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Button 1 is asked for while button 0 is down, so a query that ignored the button number
    // would fail here.
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

TEST_F(ScriptedInputTest, WaitsInSecondsAddUpWithoutDrift) {
    // Ten waits of 0.1 s at 60 frames per second: the release is due at exactly 1 s of
    // script time, the 61st frame (the script starts in the first).
    ScriptedInput script;
    script.PointerDown({5, 5});
    for (int i = 0; i < 10; ++i) {
        script.Wait(0.1);
    }
    script.PointerUp();
    Install(std::move(script));
    const std::string line = PointerTimeline(62);
    // The position counts from 0, so 60 is the 61st frame. If each wait were rounded up to whole
    // frames by itself, or rounding errors added up, the release would land later. A release that
    // never came gives npos and fails too.
    EXPECT_EQ(line.find('U'), 60u);
}

TEST_F(ScriptedInputTest, WaitsCountRealTimeNotGameTime) {
    // At a tenth of the speed, 0.5 s of game time would take 300 frames, so a script that followed
    // game time would show no press within the 40 frames traced.
    world.clock().timeScale = 0.1f;
    Install(ScriptedInput().Wait(0.5).PointerDown({5, 5}));
    const std::string line = PointerTimeline(40);
    EXPECT_EQ(line.find('D'), 30u);  // 0.5 s of real time after the first frame
}

TEST_F(ScriptedInputTest, WaitFramesThenSecondsCountFromThatFrame) {
    Install(ScriptedInput().WaitFrames(5).PointerDown({5, 5}).Wait(0.05).PointerUp());
    const std::string line = PointerTimeline(12);
    // Five waiting frames put the press at index 5. From there 0.05 s is 3 frames, so the release
    // is at index 8.
    EXPECT_EQ(line, ".....DHHU...");
}

TEST_F(ScriptedInputTest, ReferencePositionsScaleToTheScreen) {
    struct Case {
        int width, height;
        glm::vec2 reference, expected;
    };
    // Each axis scales by itself. On 1080 x 1920, x is multiplied by 1080 / 1125 = 0.96 and y by
    // 1920 / 2436, about 0.79, so the far edges of the reference screen land exactly on the edges
    // of the real one.
    const Case cases[] = {
        {1125, 2436, {562.5f, 1218.0f}, {562.5f, 1218.0f}},
        {2250, 4872, {562.5f, 1218.0f}, {1125.0f, 2436.0f}},
        {1080, 1920, {1125.0f, 0.0f}, {1080.0f, 0.0f}},
        {1080, 1920, {0.0f, 2436.0f}, {0.0f, 1920.0f}},
    };
    for (const Case& c : cases) {
        World fresh;
        fresh.System<InputSystem>().SetScreenSize(c.width, c.height);
        fresh.System<InputSystem>().SetSource(
            std::make_unique<ScriptedInput>(ScriptedInput().PointerDown(c.reference)));
        fresh.Step(kFrame);
        EXPECT_EQ(Input::mousePosition(), c.expected) << c.width << "x" << c.height;
        EXPECT_EQ(Input::screenWidth(), c.width);
        EXPECT_EQ(Input::screenHeight(), c.height);
    }
}

TEST_F(ScriptedInputTest, HeadlessScreenDefaultsToTheReferenceSize) {
    // No screen size is set in this test, so the values read are the defaults.
    world.Step(kFrame);
    EXPECT_EQ(Input::screenWidth(), 1125);
    EXPECT_EQ(Input::screenHeight(), 2436);
}

TEST_F(ScriptedInputTest, ThePointerReadsAsOneTouchWithPhases) {
    Install(ScriptedInput()
                .PointerDown({100, 100})
                .WaitFrames(1)
                .WaitFrames(1)
                .PointerMove({150, 120})
                .WaitFrames(1)
                .PointerUp());
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 5; ++i) {
        world.Step(kFrame);
        // The touch still counts in the frame of its release, otherwise the Ended phase could
        // never be read. Only in the fifth frame is it gone, so four phases are collected from
        // five frames.
        if (Input::touchCount() == 1) {
            phases.push_back(Input::GetTouch(0).phase);
        }
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary,
                                               TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(ScriptedInputTest, TouchDeltaIsTheMoveSinceTheLastFrame) {
    Install(ScriptedInput().PointerDown({100, 100}).WaitFrames(1).PointerMove({130, 90}));
    world.Step(kFrame);
    world.Step(kFrame);
    // The delta is the new position minus that of the frame before: 130 - 100 = 30 and 90 - 100 =
    // -10.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, glm::vec2(30, -10));
    EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(130, 90));
}

TEST_F(ScriptedInputTest, KeysGoDownAndUpForOneFrameEach) {
    Install(ScriptedInput().KeyDown(Key::Space).WaitFrames(2).KeyUp(Key::Space));
    std::string line;
    for (int i = 0; i < 4; ++i) {
        world.Step(kFrame);
        line += Input::GetKeyDown(Key::Space) ? 'D'
                : Input::GetKeyUp(Key::Space) ? 'U'
                : Input::GetKey(Key::Space)   ? 'H'
                                              : '.';
    }
    EXPECT_EQ(line, "DHU.");
    // A key that the script never touches stays up, which shows that keys are tracked one by one.
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

TEST_F(ScriptedInputTest, DirectionKeysGiveAVectorOfLengthAtMostOne) {
    struct Case {
        std::vector<Key> held;
        glm::vec2 expected;
    };
    // One over the square root of 2. A and W together point to (-1, 1), whose length is about
    // 1.41, and each part shrinks to this value to bring the length back to 1.
    const float d = 0.70710677f;
    // Opposite keys cancel to exactly zero, a vector that has no direction to normalize. Two keys
    // for the same direction, such as D and the right arrow, still give length 1, not 2.
    const Case cases[] = {
        {{}, {0, 0}},
        {{Key::W}, {0, 1}},
        {{Key::DownArrow}, {0, -1}},
        {{Key::A, Key::W}, {-d, d}},
        {{Key::RightArrow, Key::S}, {d, -d}},
        {{Key::A, Key::D}, {0, 0}},
        {{Key::D, Key::RightArrow}, {1, 0}},
    };
    for (const Case& c : cases) {
        World fresh;
        ScriptedInput script;
        // There are no waits between the keys, so all of them go down in the first frame and one
        // step is enough.
        for (Key k : c.held) {
            script.KeyDown(k);
        }
        fresh.System<InputSystem>().SetSource(std::make_unique<ScriptedInput>(std::move(script)));
        fresh.Step(kFrame);
        EXPECT_NEAR(Input::KeyDirection().x, c.expected.x, 1e-6f);
        EXPECT_NEAR(Input::KeyDirection().y, c.expected.y, 1e-6f);
    }
}

TEST_F(ScriptedInputTest, ReadsAScriptFromJson) {
    const auto json = nlohmann::json::parse(R"([
        {"down": [562.5, 1218]}, {"waitFrames": 1}, {"move": [600, 1218]},
        {"keyDown": "F11"}, {"wait": 0.05}, {"up": true}, {"keyUp": "F11"}
    ])");
    Install(ScriptedInput::FromJson(json));
    world.Step(kFrame);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    world.Step(kFrame);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(600, 1218));
    EXPECT_TRUE(Input::GetKeyDown(Key::F11));
    // The first two frames are already spent, so this line begins at frame 3. The wait of 0.05 s
    // began in frame 2 and lasts 3 frames, which puts the release in frame 5, the third letter.
    const std::string line = PointerTimeline(4);
    EXPECT_EQ(line, "HHU.");
}

TEST_F(ScriptedInputTest, InvalidJsonScriptsNameTheStep) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Steps count from 0, so a fault in the second step is reported as step 1. 4294967296 is 2 to
    // the power of 32 and would turn into 0 if it were cut to 32 bits; the limit in the message is
    // the largest signed 32-bit number.
    const Case cases[] = {
        {R"({"down": [1, 2]})", "input script: expected an array of steps"},
        {R"([{"down": [1, 2]}, {"down": [1]}])",
         "input script step 1: \"down\" must be a position [x, y]"},
        {R"([{"move": "left"}])", "input script step 0: \"move\" must be a position [x, y]"},
        {R"([{"wait": -1}])",
         "input script step 0: \"wait\" must be a number of seconds, 0 or more"},
        {R"([{"waitFrames": 1.5}])",
         "input script step 0: \"waitFrames\" must be a whole number of frames, 0 or more"},
        {R"([{"keyDown": "Hyper"}])",
         "input script step 0: \"keyDown\" must name a key such as \"W\" or \"UpArrow\""},
        {R"([{"jump": 1}])", "input script step 0: unknown step \"jump\""},
        {R"([{"up": true, "wait": 1}])",
         "input script step 0: each step is an object with exactly one member"},
        {R"([{"down": [1e300, 2]}])",
         "input script step 0: \"down\" must lie on the 1125 x 2436 reference screen"},
        {R"([{"move": [10, -1]}])",
         "input script step 0: \"move\" must lie on the 1125 x 2436 reference screen"},
        {R"([{"waitFrames": 4294967296}])",
         "input script step 0: \"waitFrames\" must be at most 2147483647"},
    };
    for (const Case& c : cases) {
        // Each text is well-formed JSON, so the parse succeeds and the exception comes from
        // reading the steps.
        try {
            (void)ScriptedInput::FromJson(nlohmann::json::parse(c.json));
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(ScriptedInputTest, AScriptFileThatCannotBeUsedIsNamedInTheError) {
    // FromText gets the content directly, and "run.json" serves as the name in the messages. Here
    // the text itself may be broken: 1e999 is too large for a double, the third case opens 50,000
    // nested arrays, and the last one ends in the middle of a value.
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {R"([{"wait": 1}, {"jump": 1}])", "run.json: input script step 1: unknown step \"jump\""},
        {R"([{"wait": 1e999}])", "run.json: number overflow parsing '1e999'"},
        {std::string(50'000, '[') + std::string(50'000, ']'),
         "run.json: values nest more than 32 levels deep"},
        {R"([{"wait": )", "run.json: line 1"},
    };
    for (const auto& c : cases) {
        try {
            (void)ScriptedInput::FromText("run.json", c.text);
            // The text is cut to 40 characters because the nested case is 100,000 characters long.
            ADD_FAILURE() << "accepted " << c.text.substr(0, 40);
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
        }
    }
}

}  // namespace
