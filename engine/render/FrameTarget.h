#pragma once

#include <glm/glm.hpp>

#include "engine/render/PixelImage.h"

namespace engine {

// Where a frame is drawn: a multisampled colour and depth buffer, resolved into a plain
// colour buffer that keeps the finished frame, so it can be shown again (while paused) or
// read back for a screenshot at any time. Without multisampling, frames are drawn into the
// finished frame itself.
class FrameTarget {
public:
    FrameTarget() = default;
    ~FrameTarget();
    FrameTarget(const FrameTarget&) = delete;
    FrameTarget& operator=(const FrameTarget&) = delete;

    // (Re)creates the buffers when the size changes; samples are capped by the driver.
    void Prepare(glm::ivec2 size, int samples);
    void BindForDrawing() const;
    // Copies the multisampled frame into the finished frame (nothing to do without samples).
    void Resolve() const;
    // Draws the finished frame into the window's framebuffer, scaled to its size.
    void Present(glm::ivec2 windowSize) const;
    [[nodiscard]] PixelImage Read() const;

    [[nodiscard]] glm::ivec2 size() const { return size_; }
    [[nodiscard]] bool ready() const { return resolveFbo_ != 0; }
    [[nodiscard]] int samples() const { return samples_; }

private:
    void Release();

    glm::ivec2 size_{0};
    int requestedSamples_ = -1;
    int samples_ = 0;
    unsigned drawFbo_ = 0;
    unsigned drawColor_ = 0;
    unsigned drawDepth_ = 0;
    unsigned resolveFbo_ = 0;
    unsigned resolveColor_ = 0;
};

}  // namespace engine
