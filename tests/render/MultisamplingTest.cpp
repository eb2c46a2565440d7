// The window's samples per pixel follow the renderer: none on a software rasteriser, where
// every sample costs frame rate, 4x on a graphics card; CASHCROP_MSAA overrides either.
#include "engine/render/Multisampling.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"

namespace {

constexpr const char* kLlvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
constexpr const char* kCard = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";

// A null `override` stands for a variable that is not set, which is a different case from one set
// to an empty text.
struct Case {
    const char* renderer;
    const char* override;
    int samples;
};

TEST(MultisamplingTest, SoftwareRenderersDrawWithoutSamplesUnlessOverridden) {
    const Case cases[] = {
        {kLlvmpipe, nullptr, 0},
        {"softpipe", nullptr, 0},
        {"Software Rasterizer", nullptr, 0},
        {"swrast", nullptr, 0},
        {kCard, nullptr, 4},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", nullptr, 4},
        {kLlvmpipe, "2", 2},
        {kLlvmpipe, "4", 4},
        {kCard, "0", 0},
        {kCard, "8", 8},
        // Not a count from 0 to 16: the renderer's choice stands.
        {kLlvmpipe, "", 0},
        {kCard, "four", 4},
        {kLlvmpipe, "4x", 0},
        {kCard, "-1", 4},
        {kLlvmpipe, "17", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::ChooseMsaaSamples(c.renderer, c.override), c.samples)
            << c.renderer << " with " << (c.override ? c.override : "no override");
    }
}

class WindowMultisamplingTest : public ::testing::Test {
protected:
    // The window loads its font from the assets, so the root is set before any window opens.
    void SetUp() override { engine::Resources::SetRoot(CASHCROP_ASSETS_DIR); }
    // The environment belongs to the whole process, so an override left behind would reach later
    // tests.
    void TearDown() override { unsetenv(engine::kMsaaVariable); }

    static std::unique_ptr<engine::SdlPlatform> OpenWindow() {
        // The sample count is left at its default, so the window makes the choice itself.
        engine::SdlPlatformOptions options;
        options.hidden = true;
        options.vsync = false;
        return std::make_unique<engine::SdlPlatform>(options);
    }
};

TEST_F(WindowMultisamplingTest, TheWindowChoosesFromItsRendererAndTheOverride) {
    // The variable may already be set where the tests are run.
    unsetenv(engine::kMsaaVariable);
    {
        // The renderer depends on the machine, so the expected count follows from its reported
        // name. The scope closes this window before the next one opens.
        const auto window = OpenWindow();
        const std::string& renderer = window->glRenderer();
        EXPECT_EQ(window->renderer().msaaSamples(), engine::IsSoftwareRenderer(renderer) ? 0 : 4)
            << renderer;
    }
    // Neither renderer choice gives 2, so this count can only come from the override.
    setenv(engine::kMsaaVariable, "2", 1);
    EXPECT_EQ(OpenWindow()->renderer().msaaSamples(), 2);
}

}  // namespace
