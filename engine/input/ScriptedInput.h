#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/input/InputSource.h"
#include "engine/input/Key.h"

namespace engine {

// A timed list of pointer and key changes for headless runs and tests. Steps run in order at
// the start of the frame they become due; a wait holds the steps after it back. Waits in
// seconds count real time from the first frame the script is polled and add up exactly, so a
// script does not drift with the frame rate.
//
// Pointer positions are given in the 1125 x 2436 reference screen (origin bottom-left) and
// scaled to the current screen size when applied.
class ScriptedInput final : public InputSource {
public:
    static constexpr glm::vec2 kReferenceSize{1125.0f, 2436.0f};

    ScriptedInput& PointerDown(glm::vec2 referencePosition);
    ScriptedInput& PointerMove(glm::vec2 referencePosition);
    ScriptedInput& PointerUp();
    ScriptedInput& KeyDown(Key key);
    ScriptedInput& KeyUp(Key key);
    ScriptedInput& Wait(double seconds);
    ScriptedInput& WaitFrames(int frames);

    // Reads a script written as a JSON array of steps, each an object with one member:
    //   {"down": [x, y]}, {"move": [x, y]}, {"up": true}, {"keyDown": "W"}, {"keyUp": "W"},
    //   {"wait": seconds}, {"waitFrames": n}
    // Throws std::invalid_argument naming the step and the member when the script is invalid.
    [[nodiscard]] static ScriptedInput FromJson(const nlohmann::json& steps);
    // The same from the text of a script file, or from the file itself; whatever is wrong
    // throws AssetError naming the file (and the step and the member).
    [[nodiscard]] static ScriptedInput FromText(const std::string& file, std::string_view text);
    [[nodiscard]] static ScriptedInput FromFile(const std::filesystem::path& path);

    // Every step has run.
    [[nodiscard]] bool finished() const { return next_ >= steps_.size(); }

    void Poll(InputState& state, const Clock& clock) override;

private:
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Wait, WaitFrames };
    struct Step {
        Kind kind;
        glm::vec2 position{0.0f};
        Key key = Key::W;
        double seconds = 0.0;
        int frames = 0;
    };

    ScriptedInput& Add(Step step);
    // False while the wait is not over yet.
    [[nodiscard]] bool PassWait(const Step& step, double scriptTime, int64_t frame);
    static void Apply(const Step& step, InputState& state);

    std::vector<Step> steps_;
    size_t next_ = 0;
    bool started_ = false;
    double startTime_ = 0.0;
    double cursor_ = 0.0;  // script time at which the last wait ended
    int64_t waitUntilFrame_ = -1;
};

}  // namespace engine
