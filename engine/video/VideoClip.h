#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// One flat shape of a clip frame, placed in the player's rectangle in 0..1 units (0, 0 is the
// lower left corner). The sprite names are the UI's: "" a plain colour, "circle" a disc,
// "rounded" a rectangle with rounded corners.
struct ClipShape {
    glm::vec2 min{0.0f};
    glm::vec2 max{1.0f};
    glm::vec4 color{1.0f};
    std::string_view sprite{};
};

// A short clip: a length in seconds and the shapes it shows at each moment. A clip is either a
// sequence of still frames at a fixed rate or drawn by a function of the time; either way the
// player only asks for the shapes of one moment.
class VideoClip {
public:
    // Appends the shapes of the moment `time` (0..length) to `out`.
    using Draw = std::function<void(float time, std::vector<ClipShape>& out)>;

    VideoClip(std::string name, float length, Draw draw);
    // A clip of still frames shown `framesPerSecond` a second.
    [[nodiscard]] static VideoClip FromFrames(std::string name, float framesPerSecond,
                                              std::vector<std::vector<ClipShape>> frames);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] float length() const { return length_; }
    void DrawAt(float time, std::vector<ClipShape>& out) const;

private:
    std::string name_;
    float length_;
    Draw draw_;
};

}  // namespace engine
