// Counts the heap allocations of whole frames once a scene has warmed up: drawing must reuse
// its buffers. The software GL driver allocates on every draw call whatever its caller does;
// its allocations are set apart.
#include "engine/diagnostics/HeapAllocations.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "render/RenderFixture.h"

namespace {

using SteadyStateAllocationTest = test::RenderFixture;

TEST_F(SteadyStateAllocationTest, FramesOfABusySceneAllocateNothing) {
    if (!engine::CountGlDriverAllocationsApart()) {
        GTEST_SKIP() << "the GL driver's allocations cannot be set apart here";
    }
    AddGround();
    for (int i = 0; i < 300; ++i) {
        auto& note =
            AddMesh("note", engine::Primitive::Box, {(i % 20) * 0.3f - 3, 0.1f, i / 20 * 0.3f},
                    {0.25f, 0.05f, 0.15f}, {0.3f, 0.8f, 0.3f, i % 7 == 0 ? 0.5f : 1.0f});
        note.castsBlobShadow = i % 3 == 0;
    }
    auto& sign = world->CreateObject("sign");
    sign.transform().SetPosition({0, 1, 1.5f});
    sign.AddComponent<engine::WorldLabel>("MAX", 1.0f).outlineColor = {0, 0, 0, 1};
    sign.AddComponent<engine::WorldBar>().fill = 0.5f;
    auto& effect = sign.AddComponent<engine::Particles>();
    effect.looping = true;
    effect.ratePerSecond = 30;

    auto& canvas = world->CreateObject("Canvas").AddComponent<engine::Canvas>();
    auto& rect = world->CreateObject("hud", &canvas.transform()).AddComponent<engine::UiRect>();
    rect.SetSizeDelta({600, 200});
    auto& image = rect.sceneObject().AddComponent<engine::Image>();
    image.type = engine::Image::Type::Filled;
    image.fillMethod = engine::Image::FillMethod::Radial360;
    image.SetFillAmount(0.6f);
    auto& text = world->CreateObject("money", &rect.transform()).AddComponent<engine::Text>();
    text.text = "$1,250";

    RunFrames(120);  // buffers grow to the busiest frame
    const int64_t before = engine::HeapAllocations() - engine::HeapAllocationsApart();
    RunFrames(30);
    EXPECT_EQ(engine::HeapAllocations() - engine::HeapAllocationsApart() - before, 0);
}

}  // namespace
