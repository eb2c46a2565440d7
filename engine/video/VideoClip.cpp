/*
 * Reduces both kinds of clip to one draw function of time; FromFrames wraps its stills in such a
 * function. DrawAt limits the time to the clip's length before calling it.
 */
#include "engine/video/VideoClip.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace engine {

VideoClip::VideoClip(std::string name, float length, Draw draw)
    : name_(std::move(name)), length_(std::max(length, 0.0f)), draw_(std::move(draw)) {}

VideoClip VideoClip::FromFrames(std::string name, float framesPerSecond,
                                std::vector<std::vector<ClipShape>> frames) {
    const float rate = std::max(framesPerSecond, 1.0f);
    const float length = static_cast<float>(frames.size()) / rate;
    // Shared, so that copies of the draw function refer to one set of frames.
    auto stills = std::make_shared<const std::vector<std::vector<ClipShape>>>(std::move(frames));
    return VideoClip(
        std::move(name), length, [stills, rate](float time, std::vector<ClipShape>& out) {
            if (stills->empty()) {
                return;
            }
            const auto last = static_cast<float>(stills->size() - 1);
            // At 10 frames a second, time 0.27 gives 2.7 and so frame 2. With five frames, the end
            // time 0.5 gives 5, which is held to frame 4.
            const auto index = static_cast<size_t>(std::clamp(time * rate, 0.0f, last));
            const auto& frame = (*stills)[index];
            out.insert(out.end(), frame.begin(), frame.end());
        });
}

void VideoClip::DrawAt(float time, std::vector<ClipShape>& out) const {
    if (draw_) {
        draw_(std::clamp(time, 0.0f, length_), out);
    }
}

}  // namespace engine
