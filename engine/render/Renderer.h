#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/PixelImage.h"

namespace engine {

class World;
struct CameraView;

// Draws a world with the GL context of the window: instanced primitive meshes lit by the
// scene's light, blob shadows, particles, world bars and labels. Each frame is drawn into
// an off-screen frame that stays readable (screenshots) and is shown by Present.
// Needs a current GL 3.3 context for its whole life; the window's platform owns it.
class Renderer {
public:
    struct Options {
        std::filesystem::path fontFile;  // empty: fonts/Quicksand-Bold.ttf of the assets
        int msaaSamples = 4;
    };
    struct Stats {
        int meshInstances = 0;
        int drawCalls = 0;
        // Time the CPU spent in the last Render (building and sending the frame; the GPU
        // may still be drawing it).
        double cpuMilliseconds = 0.0;
    };

    explicit Renderer(Options options);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The live renderer, if a window has one.
    [[nodiscard]] static Renderer* Current();

    glm::vec4 clearColor{0.60f, 0.82f, 0.96f, 1.0f};  // soft sky blue
    float groundHeight = 0.0f;                        // where blob shadows lie

    // Size in pixels of the frames to draw; the platform keeps it at the window's size.
    void SetFrameSize(glm::ivec2 size) { frameSize_ = size; }
    [[nodiscard]] glm::ivec2 frameSize() const { return frameSize_; }

    void Render(World& world);
    // Shows the last drawn frame in the window's framebuffer, stretched to windowSize.
    void Present(glm::ivec2 windowSize) const;
    // The last drawn frame; none before the first.
    [[nodiscard]] std::optional<PixelImage> Capture() const;
    [[nodiscard]] const Stats& stats() const { return stats_; }
    [[nodiscard]] int msaaSamples() const { return options_.msaaSamples; }
    // From the next frame on.
    void SetMsaaSamples(int samples) { options_.msaaSamples = samples; }
    [[nodiscard]] bool hasFrame() const { return hasFrame_; }

private:
    struct Gpu;
    [[nodiscard]] CameraView ViewOf(World& world) const;

    Options options_;
    std::unique_ptr<Gpu> gpu_;
    glm::ivec2 frameSize_{450, 975};
    Stats stats_;
    bool hasFrame_ = false;
};

}  // namespace engine
