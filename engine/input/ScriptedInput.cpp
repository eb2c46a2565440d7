/*
 * Builds a list of steps, by chained calls or from JSON, and plays it into the input state. Both
 * ways end in Add, but values are checked only on the JSON path. Poll walks the list from next_,
 * applying changes until PassWait reports a wait that is not over, and resumes at that same step
 * in the next frame. Waits in seconds are measured along cursor_, waits in frames against
 * waitUntilFrame_, which is -1 while no such wait is running.
 */
#include "engine/input/ScriptedInput.h"

#include <limits>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/input/InputState.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Frame times are summed in floating point; a wait that ends within this of a frame's time
// is due in that frame.
constexpr double kTimeTolerance = 1e-6;

// The index counts from 0, as in the JSON array.
[[noreturn]] void Fail(size_t index, const std::string& what) {
    throw std::invalid_argument(fmt::format("input script step {}: {}", index, what));
}

glm::vec2 ReadPosition(const nlohmann::json& value, size_t index, const char* member) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        Fail(index, fmt::format("\"{}\" must be a position [x, y]", member));
    }
    // Kept in double until the range check is done, so narrowing to float cannot move a value
    // across the edge.
    const glm::dvec2 position{value[0].get<double>(), value[1].get<double>()};
    const glm::dvec2 screen(ScriptedInput::kReferenceSize);
    // Negating the in-range test also rejects NaN. The edges belong to the screen, so [1125, 2436]
    // passes.
    if (!(position.x >= 0.0 && position.x <= screen.x && position.y >= 0.0 &&
          position.y <= screen.y)) {
        Fail(index, fmt::format("\"{}\" must lie on the {} x {} reference screen", member, screen.x,
                                screen.y));
    }
    return glm::vec2(position);
}

Key ReadKey(const nlohmann::json& value, size_t index, const char* member) {
    // A value that is not a string and an unknown name both fall through to the same message.
    if (value.is_string()) {
        if (auto key = KeyFromName(value.get<std::string>())) {
            return *key;
        }
    }
    Fail(index, fmt::format("\"{}\" must name a key such as \"W\" or \"UpArrow\"", member));
}

}  // namespace

ScriptedInput& ScriptedInput::Add(Step step) {
    steps_.push_back(step);
    return *this;
}

ScriptedInput& ScriptedInput::PointerDown(glm::vec2 referencePosition) {
    return Add({.kind = Kind::PointerDown, .position = referencePosition});
}

ScriptedInput& ScriptedInput::PointerMove(glm::vec2 referencePosition) {
    return Add({.kind = Kind::PointerMove, .position = referencePosition});
}

ScriptedInput& ScriptedInput::PointerUp() {
    return Add({.kind = Kind::PointerUp});
}

ScriptedInput& ScriptedInput::KeyDown(Key key) {
    return Add({.kind = Kind::KeyDown, .key = key});
}

ScriptedInput& ScriptedInput::KeyUp(Key key) {
    return Add({.kind = Kind::KeyUp, .key = key});
}

ScriptedInput& ScriptedInput::Wait(double seconds) {
    return Add({.kind = Kind::Wait, .seconds = seconds});
}

ScriptedInput& ScriptedInput::WaitFrames(int frames) {
    return Add({.kind = Kind::WaitFrames, .frames = frames});
}

ScriptedInput ScriptedInput::FromJson(const nlohmann::json& steps) {
    if (!steps.is_array()) {
        throw std::invalid_argument("input script: expected an array of steps");
    }
    ScriptedInput script;
    for (size_t i = 0; i < steps.size(); ++i) {
        const nlohmann::json& step = steps[i];
        // Exactly one member makes begin() valid and leaves no second member to be ignored
        // silently.
        if (!step.is_object() || step.size() != 1) {
            Fail(i, "each step is an object with exactly one member");
        }
        const auto member = step.begin();
        const std::string& name = member.key();
        const nlohmann::json& value = member.value();
        if (name == "down") {
            script.PointerDown(ReadPosition(value, i, "down"));
        } else if (name == "move") {
            script.PointerMove(ReadPosition(value, i, "move"));
        } else if (name == "up") {
            // The member's name is enough; its value is not read.
            script.PointerUp();
        } else if (name == "keyDown") {
            script.KeyDown(ReadKey(value, i, "keyDown"));
        } else if (name == "keyUp") {
            script.KeyUp(ReadKey(value, i, "keyUp"));
        } else if (name == "wait") {
            // A negative wait would move cursor_ back and make later steps due too early.
            if (!value.is_number() || value.get<double>() < 0.0) {
                Fail(i, "\"wait\" must be a number of seconds, 0 or more");
            }
            script.Wait(value.get<double>());
        } else if (name == "waitFrames") {
            if (!value.is_number_integer() || value.get<int64_t>() < 0) {
                Fail(i, "\"waitFrames\" must be a whole number of frames, 0 or more");
            }
            // Compared as 64-bit, because get<int>() would silently narrow a count such as
            // 2147483648.
            if (value.get<int64_t>() > std::numeric_limits<int>::max()) {
                Fail(i, fmt::format("\"waitFrames\" must be at most {}",
                                    std::numeric_limits<int>::max()));
            }
            script.WaitFrames(value.get<int>());
        } else {
            Fail(i, fmt::format("unknown step \"{}\"", name));
        }
    }
    return script;
}

ScriptedInput ScriptedInput::FromText(const std::string& file, std::string_view text) {
    // Parsed outside the try block, so errors from ParseJson pass through unchanged.
    const nlohmann::json steps = Resources::ParseJson(file, text);
    try {
        return FromJson(steps);
    } catch (const std::invalid_argument& error) {
        throw AssetError(fmt::format("{}: {}", file, error.what()));
    }
}

ScriptedInput ScriptedInput::FromFile(const std::filesystem::path& path) {
    return FromText(path.string(), Resources::ReadText(path));
}

void ScriptedInput::Poll(InputState& state, const Clock& clock) {
    if (!started_) {
        started_ = true;
        // Script time is 0 at the first poll, whatever the clock reads by then.
        startTime_ = clock.unscaledTime;
    }
    const double scriptTime = clock.unscaledTime - startTime_;
    // Changes with no wait between them land in one frame. Overdue waits are passed in the same
    // call, so one slow frame can run several steps.
    for (; next_ < steps_.size(); ++next_) {
        const Step& step = steps_[next_];
        if (step.kind == Kind::Wait || step.kind == Kind::WaitFrames) {
            if (!PassWait(step, scriptTime, clock.frameCount)) {
                return;
            }
        } else {
            Apply(step, state);
        }
    }
}

bool ScriptedInput::PassWait(const Step& step, double scriptTime, int64_t frame) {
    if (step.kind == Kind::Wait) {
        // Counts from when the last wait was due, not from the frame that noticed it. With frames
        // 0.04 s apart and two waits of 0.1, the first ends at 0.12 and the second at 0.20;
        // counting from 0.12 would delay it to 0.24.
        const double due = cursor_ + step.seconds;
        if (scriptTime + kTimeTolerance < due) {
            return false;
        }
        cursor_ = due;
        return true;
    }
    // The target is fixed when the wait is first reached and kept over later polls. WaitFrames(3)
    // reached in frame 10 ends in frame 13; WaitFrames(0) ends at once.
    if (waitUntilFrame_ < 0) {
        waitUntilFrame_ = frame + step.frames;
    }
    if (frame < waitUntilFrame_) {
        return false;
    }
    // Without this reset the next frame wait would find the old target already reached and end
    // immediately.
    waitUntilFrame_ = -1;
    cursor_ = scriptTime;  // later waits in seconds count from this frame
    return true;
}

void ScriptedInput::Apply(const Step& step, InputState& state) {
    const glm::vec2 screen{static_cast<float>(state.screenWidth()),
                           static_cast<float>(state.screenHeight())};
    // The size is read at each step, so a resize affects the steps after it. On a 750 x 1624
    // screen, (562.5, 1218) becomes (375, 812).
    const glm::vec2 position = step.position * screen / kReferenceSize;
    switch (step.kind) {
        case Kind::PointerDown:
            state.PressPointer(position);
            break;
        case Kind::PointerMove:
            state.MovePointer(position);
            break;
        case Kind::PointerUp:
            state.ReleasePointer();
            break;
        case Kind::KeyDown:
            state.PressKey(step.key);
            break;
        case Kind::KeyUp:
            state.ReleaseKey(step.key);
            break;
        case Kind::Wait:
        case Kind::WaitFrames:
            break;
    }
}

}  // namespace engine
