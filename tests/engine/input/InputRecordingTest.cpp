/*
 * Checks that input written to a file during play can be fed back later with the same effect. A
 * scripted source runs inside a recorder while a world is stepped, and the input state of each
 * frame becomes one line of text. A second world then replays the file, and the two lists of lines
 * are compared. The other tests write recordings by hand, to check the scaling to another screen
 * size and the exact message for each malformed file.
 */
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/InputRecording.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "support/TempDir.h"

using engine::InputSystem;
using engine::Key;
using engine::PointerAction;
using engine::RecordingInput;
using engine::ReplayInput;
using engine::ScriptedInput;
using engine::World;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Everything the game can read of the input, one line per frame.
std::vector<std::string> Trace(World& world, int frames) {
    std::vector<std::string> lines;
    for (int i = 0; i < frames; ++i) {
        world.Step(kFrame);
        const engine::InputState& state = world.System<InputSystem>().state();
        // The "{}" format prints a float with enough digits to read it back exactly, so two equal
        // lines mean equal positions, not just close ones.
        std::string line =
            fmt::format("held {} down {} up {} at ({}, {}) W {}{}{} |", state.pointerHeld(),
                        state.pointerPressedThisFrame(), state.pointerReleasedThisFrame(),
                        state.pointerPosition().x, state.pointerPosition().y, state.keyHeld(Key::W),
                        state.keyPressedThisFrame(Key::W), state.keyReleasedThisFrame(Key::W));
        // The events are listed in order as well, so two frames that end in the same state by
        // different steps still give different lines.
        for (const engine::PointerEvent& event : state.pointerEvents()) {
            line += fmt::format(" {}({}, {})", static_cast<int>(event.action), event.position.x,
                                event.position.y);
        }
        lines.push_back(line);
    }
    return lines;
}

// Presses and moves in one frame, a release and a press in one frame (the release is held
// back), a key tapped within one frame, positions that are not whole pixels.
ScriptedInput BusyScript() {
    ScriptedInput script;
    // One third and two sevenths have no finite decimal form, so they come back equal only if the
    // file keeps enough digits. The waits add up to 8 frames, which leaves room within the 12
    // traced frames for the last release.
    script.PointerDown({100.25f, 200.5f})
        .PointerMove({140.125f, 260.75f})
        .WaitFrames(2)
        .PointerMove({1.0f / 3.0f, 2.0f / 7.0f})
        .WaitFrames(1)
        .PointerUp()
        .PointerDown({500, 600})
        .KeyDown(Key::W)
        .KeyUp(Key::W)
        .WaitFrames(3)
        .PointerUp()
        .KeyDown(Key::W)
        .WaitFrames(2)
        .KeyUp(Key::W);
    return script;
}

// Opening the stream empties a file that exists, so each call replaces the whole content. The
// stream is a temporary and closes at the end of the statement, so the text can be read back as
// soon as this returns.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(InputRecordingTest, AReplayGivesTheGameTheSameInputFrameForFrame) {
    const test::TempDir dir;
    const auto file = dir / "input.jsonl";
    std::vector<std::string> recorded;
    {
        // The first world and its recorder live only in this block, so nothing is still writing to
        // the file when the replay opens it.
        World world;
        world.System<InputSystem>().SetSource(
            std::make_unique<RecordingInput>(std::make_unique<ScriptedInput>(BusyScript()), file));
        recorded = Trace(world, 12);
    }
    World world;
    world.System<InputSystem>().SetSource(
        std::make_unique<ReplayInput>(ReplayInput::FromFile(file)));
    EXPECT_EQ(Trace(world, 12), recorded);
    // Two traces without any input would also be equal; this makes sure that the press really
    // arrived in the first frame.
    EXPECT_NE(recorded.front().find("held true down true"), std::string::npos) << recorded.front();
}

TEST(InputRecordingTest, AReplayOnAnotherScreenScalesThePositions) {
    const test::TempDir dir;
    const auto file = dir / "input.jsonl";
    // Recorded on a screen of 1000 x 2000 and replayed on 500 x 1000, both axes shrink by half:
    // 100 becomes 50 and 400 becomes 200.
    WriteFile(file,
              "{\"screen\": [1000, 2000]}\n"
              "{\"frame\": 2, \"pointer\": [[\"down\", 100, 400]]}\n");
    World world;
    auto& input = world.System<InputSystem>();
    input.SetScreenSize(500, 1000);
    input.SetSource(std::make_unique<ReplayInput>(ReplayInput::FromFile(file)));
    // Frames in a recording count from 1. This step is frame 1, which has no entry and so brings
    // no input; the next one is frame 2 with the press.
    world.Step(kFrame);
    EXPECT_FALSE(input.state().pointerHeld());
    world.Step(kFrame);
    EXPECT_TRUE(input.state().pointerHeld());
    EXPECT_EQ(input.state().pointerPosition(), glm::vec2(50.0f, 200.0f));
}

TEST(InputRecordingTest, AFileThatIsNoRecordingIsRefusedNamingLineFrameAndField) {
    struct Case {
        const char* text;
        const char* message;  // after the file name
    };
    // Lines count from 1, but list entries count from 0: the bad second entry of a frame is
    // "pointer[1]". The frame number appears in the message only once it has been read, so a line
    // without one is named by its line alone. 1e300 is a valid JSON number but far beyond the
    // range of a float.
    const Case cases[] = {
        {"", ":1: \"screen\": the file is empty"},
        {"{\"frame\": 1}\n",
         ":1: \"screen\": the first line must be {\"screen\": [width, height]}"},
        {"{\"screen\": [1125, 2436]}\nnot json\n", ":2: \"line\": is not a JSON object"},
        {"{\"screen\": [1125, 2436]}\n{\"pointer\": []}\n",
         ":2: \"frame\": must be a whole frame number"},
        {"{\"screen\": [1125, 2436]}\n{\"frame\": 3}\n{\"frame\": 3}\n",
         ":3 (frame 3): \"frame\": must come after frame 3"},
        {"{\"screen\": [1125, 2436]}\n{\"frame\": 4, \"pointer\": [[\"up\"], [\"jump\", 1, 2]]}\n",
         ":2 (frame 4): \"pointer[1]\": must be [\"down\", x, y], [\"move\", x, y] or [\"up\"]"},
        {"{\"screen\": [1125, 2436]}\n{\"frame\": 4, \"pointer\": [[\"down\", 1]]}\n",
         ":2 (frame 4): \"pointer[0]\": must be [\"down\", x, y] or [\"move\", x, y] with x "
         "and y in pixels"},
        {"{\"screen\": [1125, 2436]}\n{\"frame\": 4, \"pointer\": [[\"move\", 1e300, 2]]}\n",
         ":2 (frame 4): \"pointer[0]\": must be [\"down\", x, y] or [\"move\", x, y] with x "
         "and y in pixels"},
        {"{\"screen\": [0, 2436]}\n",
         ":1: \"screen\": the first line must be {\"screen\": [width, height]}"},
        {"{\"screen\": [1125, 2436]}\n{\"frame\": 5, \"keys\": [[\"down\", \"Nope\"]]}\n",
         ":2 (frame 5): \"keys[0]\": must be [\"down\", KEY] or [\"up\", KEY] with a key name "
         "such as \"W\""},
        {"{\"screen\": [1125, 2436]}\n{\"frame\": 5, \"keys\": {}}\n",
         ":2 (frame 5): \"keys\": must be a list"},
    };
    const test::TempDir dir;
    const auto file = dir / "bad.jsonl";
    for (const Case& c : cases) {
        WriteFile(file, c.text);
        // Only std::invalid_argument counts as a refusal. An exception of another type leaves the
        // loop and fails the test.
        try {
            (void)ReplayInput::FromFile(file);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), file.string() + c.message) << c.text;
        }
    }
}

}  // namespace
