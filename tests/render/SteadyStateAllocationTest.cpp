// Counts the C++ heap allocations of whole frames once a scene has warmed up: drawing must
// reuse its buffers. (The GL driver allocates with malloc and is not counted.)
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/graphics/Particles.h"
#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "render/RenderFixture.h"

// Sanitizers bring their own allocator; counting is left to the plain builds.
#if defined(__SANITIZE_ADDRESS__)
#define CASHCROP_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CASHCROP_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef CASHCROP_COUNT_ALLOCATIONS
#define CASHCROP_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

#if CASHCROP_COUNT_ALLOCATIONS
namespace {
void* Allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

namespace {

using SteadyStateAllocationTest = test::RenderFixture;

TEST_F(SteadyStateAllocationTest, FramesOfABusySceneAllocateNothing) {
    if (!CASHCROP_COUNT_ALLOCATIONS) {
        GTEST_SKIP() << "allocations are not counted in sanitizer builds";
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
    allocations = 0;
    counting = true;
    RunFrames(30);
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
}

}  // namespace
