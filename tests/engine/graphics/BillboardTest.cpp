/*
 * Checks the values that world-space labels and bars hand to drawing: where a label is anchored,
 * how large it is, and how much of a bar is filled. Components are placed on objects in a World
 * and queried directly, with no frame stepped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"

namespace {

TEST(BillboardTest, AnchorFollowsThePositionAndScaleButNotTheRotation) {
    engine::World world;
    auto& parent = world.CreateObject("display");
    parent.transform().SetPosition({2.0f, 0.0f, 5.0f});
    parent.transform().SetLocalScale(glm::vec3(0.5f));
    parent.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    auto& child = world.CreateObject("label", &parent.transform());
    child.transform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    auto& label = child.AddComponent<engine::WorldLabel>("$1.5K");
    label.offset = {0.0f, 0.25f, 0.0f};

    const glm::vec3 anchor = label.AnchorPosition();
    EXPECT_NEAR(anchor.x, 2.0f, 1e-4f);
    // The parent's scale halves the child's height of 2 to 1, and the label's offset of 0.25 is
    // added unscaled, giving 1.25. A scaled offset would give 1.125.
    EXPECT_NEAR(anchor.y, 1.25f, 1e-4f);
    EXPECT_NEAR(anchor.z, 5.0f, 1e-4f);
    EXPECT_NEAR(label.WorldScale(), 0.5f, 1e-5f);

    parent.transform().SetLocalScale(glm::vec3(0.0f));  // the unlock shrink
    EXPECT_EQ(label.WorldScale(), 0.0f);
}

TEST(BillboardTest, BarFillIsClampedForDrawing) {
    engine::World world;
    auto& bar = world.CreateObject("bar").AddComponent<engine::WorldBar>();
    const struct {
        float fill;
        float drawn;
    } cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.4f, 0.4f},
                 {1.0f, 1.0f},  {3.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    // Not-a-number must come out as 0, which a plain pair of comparisons can let through.
    for (const auto& c : cases) {
        bar.fill = c.fill;
        EXPECT_FLOAT_EQ(bar.ClampedFill(), c.drawn) << "fill " << c.fill;
    }
}

}  // namespace
