/*
 * Writes a run's input to a text file and plays it back, one JSON object per line. The first line
 * holds the screen size; each later one holds a frame number with that frame's pointer events and
 * key changes, and frames without changes get no line. RecordingInput and ReplayInput both count
 * their polls, and that count ties a line to its frame, so each must be polled once per frame.
 * LineReader checks the text and reports errors with file, line and field before any replay
 * starts.
 */
#include "engine/input/InputRecording.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/time/Time.h"

namespace engine {
namespace {

using nlohmann::json;

// Uses the action words and array lengths that LineReader::Pointer accepts, so the two must change
// together. A release carries no position.
json PointerJson(const PointerEvent& event) {
    switch (event.action) {
        case PointerAction::Press:
            return json::array({"down", event.position.x, event.position.y});
        case PointerAction::Move:
            return json::array({"move", event.position.x, event.position.y});
        case PointerAction::Release:
            return json::array({"up"});
    }
    return json::array();
}

// Screens and pointer positions are pixels; anything far beyond any screen is no recording.
constexpr double kLargestPixel = 1e6;

// The type is checked first because get<double>() throws on other types. Negative values pass, so
// a pointer beyond the left or bottom edge is still readable.
bool Pixel(const json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= kLargestPixel;
}

// Where a line of a recording went wrong.
class LineReader {
public:
    // The path is kept by reference and must outlive the reader.
    LineReader(const std::filesystem::path& file, size_t line) : file_(file), line_(line) {}

    void SetFrame(int64_t frame) { frame_ = frame; }

    // Gives messages such as run.txt:3 (frame 120): "pointer[0]": must be ..., leaving the frame
    // out until a positive one is set. It never returns, so Pointer and KeyChange can end with it
    // instead of a value.
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        const std::string where =
            frame_ > 0 ? fmt::format("{}:{} (frame {})", file_.string(), line_, frame_)
                       : fmt::format("{}:{}", file_.string(), line_);
        throw std::invalid_argument(fmt::format("{}: \"{}\": {}", where, field, what));
    }

    glm::vec2 Position(const json& value, const std::string& field) const {
        if (value.size() != 3 || !Pixel(value[1]) || !Pixel(value[2])) {
            Fail(field, "must be [\"down\", x, y] or [\"move\", x, y] with x and y in pixels");
        }
        return {value[1].get<float>(), value[2].get<float>()};
    }

    PointerEvent Pointer(const json& value, const std::string& field) const {
        if (!value.is_array() || value.empty() || !value[0].is_string()) {
            Fail(field, "must be [\"down\", x, y], [\"move\", x, y] or [\"up\"]");
        }
        const std::string action = value[0].get<std::string>();
        if (action == "down") {
            return {PointerAction::Press, Position(value, field)};
        }
        if (action == "move") {
            return {PointerAction::Move, Position(value, field)};
        }
        // An "up" with extra elements is rejected too, by falling through to Fail.
        if (action == "up" && value.size() == 1) {
            return {PointerAction::Release, glm::vec2(0.0f)};
        }
        Fail(field, "must be [\"down\", x, y], [\"move\", x, y] or [\"up\"]");
    }

    RecordedFrame::KeyChange KeyChange(const json& value, const std::string& field) const {
        // Sizes and types are tested before reading, so a malformed entry ends in Fail with its
        // line number instead of an exception from the JSON library.
        if (value.is_array() && value.size() == 2 && value[0].is_string() && value[1].is_string()) {
            const std::string change = value[0].get<std::string>();
            const auto key = KeyFromName(value[1].get<std::string>());
            if (key && (change == "down" || change == "up")) {
                return {*key, change == "down"};
            }
        }
        Fail(field, "must be [\"down\", KEY] or [\"up\", KEY] with a key name such as \"W\"");
    }

    template <class Read>
    void List(const json& line, const char* member, Read read) const {
        // A missing list means nothing of that kind happened in the frame and is no error.
        if (!line.contains(member)) {
            return;
        }
        const json& list = line[member];
        if (!list.is_array()) {
            Fail(member, "must be a list");
        }
        for (size_t i = 0; i < list.size(); ++i) {
            // The index goes into the field name, so an error in the second entry names
            // "pointer[1]".
            read(list[i], fmt::format("{}[{}]", member, i));
        }
    }

private:
    const std::filesystem::path& file_;
    size_t line_;
    int64_t frame_ = 0;
};

// The pointer moved, went down or up, or a key changed in this frame.
bool ChangedThisFrame(const InputState& state) {
    if (!state.pointerEvents().empty()) {
        return true;
    }
    for (int k = 0; k < kKeyCount; ++k) {
        const auto key = static_cast<Key>(k);
        if (state.keyReleasedThisFrame(key) || state.keyPressedThisFrame(key)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The played source may be null; then whatever is already in the state is recorded.
RecordingInput::RecordingInput(std::unique_ptr<InputSource> played,
                               const std::filesystem::path& file)
    : played_(std::move(played)), out_(file) {
    if (!out_) {
        throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

void RecordingInput::Poll(InputState& state, const Clock& clock) {
    // Polls that write nothing are counted too; otherwise later lines would carry numbers that
    // replay reaches too early.
    ++frame_;
    if (!headerWritten_) {
        headerWritten_ = true;
        // The header waits for the first poll because the screen size comes from the state, for
        // example {"screen":[1125,2436]}.
        out_ << json{{"screen", {state.screenWidth(), state.screenHeight()}}}.dump() << '\n';
    }
    if (played_) {
        // The wrapped source fills the state first, so its changes are among those recorded below.
        played_->Poll(state, clock);
    }
    if (!ChangedThisFrame(state)) {
        return;  // most frames: nothing to write, and nothing built to find that out
    }
    json line = json::object();
    json pointer = json::array();
    for (const PointerEvent& event : state.pointerEvents()) {
        pointer.push_back(PointerJson(event));
    }
    // Key changes read from the state: a release held back to the next frame is recorded in
    // the frame it was applied, so the replay holds nothing back and lands the same way.
    json keys = json::array();
    for (int k = 0; k < kKeyCount; ++k) {
        const auto key = static_cast<Key>(k);
        // When a key has both changes in one frame, the release is written first, and replay
        // applies them in that order.
        if (state.keyReleasedThisFrame(key)) {
            keys.push_back(json::array({"up", KeyName(key)}));
        }
        if (state.keyPressedThisFrame(key)) {
            keys.push_back(json::array({"down", KeyName(key)}));
        }
    }
    line["frame"] = frame_;
    if (!pointer.empty()) {
        line["pointer"] = std::move(pointer);
    }
    if (!keys.empty()) {
        line["keys"] = std::move(keys);
    }
    out_ << line.dump() << '\n';
    // Flushing after each line keeps the input up to the last change if the run ends abruptly.
    out_.flush();
}

ReplayInput ReplayInput::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::invalid_argument(fmt::format("{}: cannot be read", file.string()));
    }
    return FromStream(in, file);
}

// The path is used for error messages; the text comes from the stream.
ReplayInput ReplayInput::FromStream(std::istream& in, const std::filesystem::path& file) {
    ReplayInput replay;
    std::string text;
    size_t lineNumber = 0;
    bool sawHeader = false;
    while (std::getline(in, text)) {
        ++lineNumber;
        if (text.empty()) {
            continue;
        }
        LineReader reader(file, lineNumber);
        // With exceptions off, bad JSON comes back as a discarded value, which Fail can report
        // with its line number.
        const json line = json::parse(text, nullptr, false);
        if (line.is_discarded() || !line.is_object()) {
            reader.Fail("line", "is not a JSON object");
        }
        if (!sawHeader) {
            // Without a "screen" member this is null, which fails the array test below.
            const json& screen = line.value("screen", json());
            const auto side = [](const json& value) {
                // Sides are at least 1 because Poll divides by them.
                return value.is_number_integer() && Pixel(value) && value.get<int64_t>() >= 1;
            };
            if (!screen.is_array() || screen.size() != 2 || !side(screen[0]) || !side(screen[1])) {
                reader.Fail("screen", "the first line must be {\"screen\": [width, height]}");
            }
            replay.screen_ = {screen[0].get<float>(), screen[1].get<float>()};
            sawHeader = true;
            continue;
        }
        if (!line.contains("frame") || !line["frame"].is_number_integer()) {
            reader.Fail("frame", "must be a whole frame number");
        }
        RecordedFrame frame;
        frame.frame = line["frame"].get<int64_t>();
        reader.SetFrame(frame.frame);
        // Frame numbers start at 1 and must strictly rise: after frame 40, another 40 or a 39 is
        // refused. Poll looks at just the next entry, so one out of order would hold up all that
        // follow.
        const int64_t previous = replay.frames_.empty() ? 0 : replay.frames_.back().frame;
        if (frame.frame <= previous) {
            reader.Fail("frame", fmt::format("must come after frame {}", previous));
        }
        reader.List(line, "pointer", [&](const json& value, const std::string& field) {
            frame.pointer.push_back(reader.Pointer(value, field));
        });
        reader.List(line, "keys", [&](const json& value, const std::string& field) {
            frame.keys.push_back(reader.KeyChange(value, field));
        });
        replay.frames_.push_back(std::move(frame));
    }
    if (!sawHeader) {
        LineReader(file, lineNumber + 1).Fail("screen", "the file is empty");
    }
    return replay;
}

void ReplayInput::Poll(InputState& state, const Clock& /*clock*/) {
    ++frame_;
    // Between recorded frames, and after the last one, the state is left untouched.
    if (next_ >= frames_.size() || frames_[next_].frame != frame_) {
        return;
    }
    const RecordedFrame& frame = frames_[next_++];
    // Positions are stretched to the current screen on each axis. Recorded at 1125 x 2436 and
    // replayed at 2250 x 4872, a press at (100, 200) lands at (200, 400).
    const glm::vec2 scale = glm::vec2(static_cast<float>(state.screenWidth()),
                                      static_cast<float>(state.screenHeight())) /
                            screen_;
    const bool sameScreen = scale == glm::vec2(1.0f);
    for (const PointerEvent& event : frame.pointer) {
        const glm::vec2 position = sameScreen ? event.position : event.position * scale;
        switch (event.action) {
            case PointerAction::Press:
                state.PressPointer(position);
                break;
            case PointerAction::Move:
                state.MovePointer(position);
                break;
            case PointerAction::Release:
                state.ReleasePointer();
                break;
        }
    }
    // Keys follow the pointer events; the recording holds them in separate lists, so their order
    // relative to each other within a frame is not kept.
    for (const RecordedFrame::KeyChange& change : frame.keys) {
        if (change.down) {
            state.PressKey(change.key);
        } else {
            state.ReleaseKey(change.key);
        }
    }
}

}  // namespace engine
