/*
 * Owns the offscreen buffers of a frame and moves its pixels from drawing to window or memory.
 * Prepare must run first with a current GL context; then a frame goes through BindForDrawing,
 * Resolve and Present or Read. The last two read resolveFbo_, so with multisampling they show the
 * frame as of the latest Resolve. A zero drawFbo_ is the shared sign that drawing goes straight
 * into that buffer.
 */
#include "engine/render/FrameTarget.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

GLuint Renderbuffer(int samples, GLenum format, glm::ivec2 size) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    // A sample count of 0 allocates ordinary single-sampled storage, so one helper serves both
    // kinds of buffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    return rb;
}

void RequireComplete(const char* what) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(std::string("the ") + what + " framebuffer is incomplete");
    }
}

}  // namespace

FrameTarget::~FrameTarget() {
    Release();
}

// GL ignores the name 0 when deleting, so this works on buffers that were not created, and zeroing
// the names makes a second call harmless. It needs the context that created them.
void FrameTarget::Release() {
    glDeleteFramebuffers(1, &drawFbo_);
    glDeleteFramebuffers(1, &resolveFbo_);
    glDeleteRenderbuffers(1, &drawColor_);
    glDeleteRenderbuffers(1, &drawDepth_);
    glDeleteRenderbuffers(1, &resolveColor_);
    drawFbo_ = resolveFbo_ = drawColor_ = drawDepth_ = resolveColor_ = 0;
}

void FrameTarget::Prepare(glm::ivec2 size, int samples) {
    // A zero-sized attachment would make the framebuffer incomplete, so a window of 0 x 0 still
    // gets a 1 x 1 frame.
    size = glm::max(size, glm::ivec2(1));
    // The comparison uses the requested count, not the granted one: if 16 is asked and the driver
    // allows 8, comparing with samples_ would rebuild the buffers on each call.
    if (size == size_ && samples == requestedSamples_ && ready()) {
        return;
    }
    Release();
    size_ = size;
    requestedSamples_ = samples;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    samples_ = std::clamp(samples, 0, static_cast<int>(maxSamples));

    resolveColor_ = Renderbuffer(0, GL_RGBA8, size);
    glGenFramebuffers(1, &resolveFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
    if (samples_ == 0) {
        // Without multisampling the frame is drawn straight into the finished frame, which
        // saves a software renderer a copy of every pixel.
        drawDepth_ = Renderbuffer(0, GL_DEPTH_COMPONENT24, size);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawDepth_);
        RequireComplete("finished-frame");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    RequireComplete("finished-frame");

    drawColor_ = Renderbuffer(samples_, GL_RGBA8, size);
    drawDepth_ = Renderbuffer(samples_, GL_DEPTH_COMPONENT24, size);
    glGenFramebuffers(1, &drawFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawDepth_);
    RequireComplete("drawing");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::BindForDrawing() const {
    // The viewport is set along with the framebuffer because GL does not adapt it to the size of
    // what is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_ != 0 ? drawFbo_ : resolveFbo_);
    glViewport(0, 0, size_.x, size_.y);
}

void FrameTarget::Resolve() const {
    if (drawFbo_ == 0) {
        return;  // drawn into the finished frame
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    // GL resolves samples only between rectangles of equal size, so scaling to the window has to
    // wait for Present.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void FrameTarget::Present(glm::ivec2 windowSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // At equal size each pixel maps to one pixel and needs no blending; otherwise linear filtering
    // smooths the scaling.
    const GLenum filter = windowSize == size_ ? GL_NEAREST : GL_LINEAR;
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                      filter);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

PixelImage FrameTarget::Read() const {
    PixelImage image;
    image.width = size_.x;
    image.height = size_.y;
    const size_t rowBytes = static_cast<size_t>(size_.x) * 4;
    std::vector<uint8_t> bottomUp(rowBytes * static_cast<size_t>(size_.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    // Rows must be packed without padding, since the copy below steps by exactly rowBytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL rows run bottom to top; pictures run top to bottom. The frame is opaque.
    image.rgba.resize(bottomUp.size());
    // With a height of 3, picture row 0 takes GL row 2, row 1 stays and row 2 takes row 0.
    for (int y = 0; y < size_.y; ++y) {
        std::memcpy(&image.rgba[static_cast<size_t>(y) * rowBytes],
                    &bottomUp[static_cast<size_t>(size_.y - 1 - y) * rowBytes], rowBytes);
    }
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return image;
}

}  // namespace engine
