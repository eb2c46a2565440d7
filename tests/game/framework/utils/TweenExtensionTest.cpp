#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/framework/utils/TweenExtension.h"

namespace {

using Tavo::Corrin::TweenExtension;
constexpr float kFrame = 0.01f;

bool Near(glm::vec3 a, glm::vec3 b, float tolerance = 1e-3f) {
    return glm::length(a - b) < tolerance;
}

class TweenExtensionTest : public ::testing::Test {
protected:
    void Run(float seconds) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            world.Step(kFrame);
        }
    }
    engine::World world;
};

TEST_F(TweenExtensionTest, DOAlphaFadesOnlyTheAlpha) {
    engine::Image& tint = world.CreateObject("icon").AddComponent<engine::Image>();
    tint.color = {0.2f, 0.4f, 0.6f, 1.0f};
    TweenExtension::DOAlpha(tint, 0.0f, 1.0f);
    Run(0.5f);
    EXPECT_GT(tint.color.a, 0.0f);
    EXPECT_LT(tint.color.a, 1.0f);
    EXPECT_EQ(glm::vec3(tint.color), glm::vec3(0.2f, 0.4f, 0.6f));
    Run(0.55f);
    EXPECT_EQ(tint.color, glm::vec4(0.2f, 0.4f, 0.6f, 0.0f));

    TweenExtension::DOAlpha(tint, 1.0f, 1.0f);
    Run(0.2f);
    EXPECT_EQ(engine::Tweens::Kill(tint), 1);
    const float stopped = tint.color.a;
    Run(0.5f);
    EXPECT_EQ(tint.color.a, stopped);
}

TEST_F(TweenExtensionTest, DOFancyJumpSquashesHopsAndSettles) {
    engine::Transform& box = world.CreateObject("gift box").transform();
    box.SetPosition({3, 0, 0});
    const float duration = 1.0f;
    TweenExtension::DOFancyJump(box, {0, 0, 0}, 2.0f, duration, 0.2f, 1.5f);
    EXPECT_TRUE(engine::Tweens::IsTweening(box));

    Run(0.3f);
    const float squashXZ = std::sqrt(1.0f / 0.2f);
    EXPECT_TRUE(Near(box.localScale(), {squashXZ, 0.2f, squashXZ}, 0.01f));
    EXPECT_TRUE(Near(box.position(), {3, 0, 0}));  // still on the ground

    Run(0.3f + 0.5f * duration);
    EXPECT_GT(box.position().y, 1.5f);  // at the top of the hop
    EXPECT_NEAR(box.position().x, 1.5f, 0.05f);

    Run(0.5f * duration + 0.65f);
    EXPECT_TRUE(Near(box.position(), {0, 0, 0}));
    EXPECT_TRUE(Near(box.localScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(box.localEulerAngles(), {0, 0, 0}, 0.05f));
    EXPECT_FALSE(engine::Tweens::IsTweening(box));
}

}  // namespace
