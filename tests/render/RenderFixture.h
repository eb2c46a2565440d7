#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/PixelImage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

namespace test {

// The options of a hidden test window of `size`, drawn as often as it is asked.
[[nodiscard]] inline engine::SdlPlatformOptions HiddenWindow(glm::ivec2 size) {
    engine::SdlPlatformOptions options;
    options.width = size.x;
    options.height = size.y;
    options.hidden = true;
    options.vsync = false;
    return options;
}

// A hidden window of `size` for drawing a level run, multisampled as asked (off by default:
// quicker, and the pixel tests need no smooth edges). Open it before the run.
[[nodiscard]] inline std::unique_ptr<engine::SdlPlatform> OpenLevelWindow(glm::ivec2 size,
                                                                          int msaaSamples = 0) {
    engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);  // the window's font
    engine::SdlPlatformOptions options = HiddenWindow(size);
    options.msaaSamples = msaaSamples;
    return std::make_unique<engine::SdlPlatform>(options);
}

// Has the world drawn at the end of every frame it steps, on a screen the window's size.
inline void DrawEveryFrame(engine::World& world, glm::ivec2 size) {
    world.System<engine::RenderSystem>();
    world.System<engine::InputSystem>().SetScreenSize(size.x, size.y);
}

// The last frame the window drew.
[[nodiscard]] inline engine::PixelImage LastPicture(engine::SdlPlatform& platform) {
    return platform.renderer().Capture().value_or(engine::PixelImage{});
}

// A hidden window and a world to draw; frames stand for 1/60 s each.
class RenderFixture : public ::testing::Test {
protected:
    static constexpr glm::ivec2 kSize{180, 390};

    void SetUp() override {
        engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
        engine::SdlPlatformOptions options = HiddenWindow(kSize);
        options.fixedFrameSeconds = 1.0f / 60.0f;
        platform = std::make_unique<engine::SdlPlatform>(options);
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        platform.reset();
    }

    void RunFrames(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            platform->BeginFrame(*world);
            world->Step(platform->FrameDeltaSeconds());
            platform->EndFrame(*world);
        }
    }
    engine::PixelImage Frame() {
        RunFrames();
        auto image = platform->renderer().Capture();
        EXPECT_TRUE(image.has_value());
        return image.value_or(engine::PixelImage{});
    }

    engine::MeshRenderer& AddMesh(const char* name, engine::Primitive primitive, glm::vec3 position,
                                  glm::vec3 scale, glm::vec4 color) {
        auto& object = world->CreateObject(name);
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(scale);
        return object.AddComponent<engine::MeshRenderer>(primitive, color);
    }
    // A pale ground under the scene, so colours of the test objects stand out.
    engine::MeshRenderer& AddGround() {
        return AddMesh("ground", engine::Primitive::Plane, {0, 0, 0}, {12, 1, 12},
                       {0.85f, 0.82f, 0.75f, 1.0f});
    }

public:
    // Tests of pixels, also for drawing tests that build their window another way.
    // The share of pixels (in a region, by default the whole frame) that pass a test.
    static float Fraction(const engine::PixelImage& image,
                          const std::function<bool(glm::ivec4)>& test, glm::ivec2 min = {0, 0},
                          glm::ivec2 max = {-1, -1}) {
        if (max.x < 0) {
            max = {image.width, image.height};
        }
        int hits = 0;
        int total = 0;
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) {
                hits += test(glm::ivec4(image.At(x, y))) ? 1 : 0;
                ++total;
            }
        }
        return total > 0 ? static_cast<float>(hits) / static_cast<float>(total) : 0.0f;
    }
    static bool Green(glm::ivec4 c) { return c.g > c.r + 50 && c.g > c.b + 50; }
    // The deep green of banknotes, told apart from the yellower grass and leaves.
    static bool NoteGreen(glm::ivec4 c) {
        return c.r < 110 && c.g > 100 && c.g > 2 * c.r && c.g * 10 > 16 * c.b;
    }
    // Brown of tilled soil.
    static bool Soil(glm::ivec4 c) {
        return c.r > c.g + 20 && c.g > c.b + 10 && c.r < 170 && c.r > 60;
    }
    static bool Red(glm::ivec4 c) { return c.r > c.g + 60 && c.r > c.b + 60; }
    static bool Bright(glm::ivec4 c) { return c.r > 235 && c.g > 235 && c.b > 235; }
    // The share of pixels that are darker in `after` than in `before`.
    static float Darkened(const engine::PixelImage& before, const engine::PixelImage& after) {
        int darker = 0;
        for (int y = 0; y < before.height; ++y) {
            for (int x = 0; x < before.width; ++x) {
                const glm::ivec4 a(before.At(x, y));
                const glm::ivec4 b(after.At(x, y));
                darker += (a.r + a.g + a.b) - (b.r + b.g + b.b) > 24 ? 1 : 0;
            }
        }
        return static_cast<float>(darker) / static_cast<float>(before.width * before.height);
    }
    static float Brightness(const engine::PixelImage& image, glm::ivec2 min, glm::ivec2 max) {
        double sum = 0.0;
        int n = 0;
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) {
                const glm::ivec4 c(image.At(x, y));
                sum += (c.r + c.g + c.b) / 3.0;
                ++n;
            }
        }
        return n > 0 ? static_cast<float>(sum / n) : 0.0f;
    }

protected:
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::World> world;
};

}  // namespace test
