/*
 * Runs each tween helper on a real engine object and samples it midway and after its end. The
 * fixture owns the world, and time passes only when Run steps it in fixed frames, so a sample's
 * moment is the sum of the Run calls before it. Final values are read a little past the duration,
 * so that the last frame has surely been applied. Several tests also check that the animated
 * object is the tween's target, which is what makes Kill and IsTweening find it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/World.h"
#include "engine/graphics/BlendShapeRenderer.h"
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
        // Rounded, not truncated: the float division can land just below a whole number, and
        // cutting it off would lose a frame.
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
    // Exact equality is meant here: the colour channels must not be touched, not merely stay
    // close.
    EXPECT_EQ(glm::vec3(tint.color), glm::vec3(0.2f, 0.4f, 0.6f));
    Run(0.55f);
    EXPECT_EQ(tint.color, glm::vec4(0.2f, 0.4f, 0.6f, 0.0f));

    TweenExtension::DOAlpha(tint, 1.0f, 1.0f);
    Run(0.2f);
    EXPECT_EQ(engine::Tweens::Kill(tint), 1);
    // Killing must leave the alpha where it was, neither finishing the fade nor returning to the
    // start.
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
    // The squash keeps the volume: at a height of 0.2 the width and depth become sqrt(5), about
    // 2.236, and 2.236 * 2.236 * 0.2 is 1.
    const float squashXZ = std::sqrt(1.0f / 0.2f);
    EXPECT_TRUE(Near(box.localScale(), {squashXZ, 0.2f, squashXZ}, 0.01f));
    EXPECT_TRUE(Near(box.position(), {3, 0, 0}));  // still on the ground

    // This brings the clock to 1.1, half a duration into a hop that begins at about 0.6, so x is
    // halfway from 3 to 0.
    Run(0.3f + 0.5f * duration);
    EXPECT_GT(box.position().y, 1.5f);  // at the top of the hop
    EXPECT_NEAR(box.position().x, 1.5f, 0.05f);

    // The clock ends at 2.25, which leaves 0.65 after the landing for the scale and rotation to
    // settle.
    Run(0.5f * duration + 0.65f);
    EXPECT_TRUE(Near(box.position(), {0, 0, 0}));
    EXPECT_TRUE(Near(box.localScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(box.localEulerAngles(), {0, 0, 0}, 0.05f));
    EXPECT_FALSE(engine::Tweens::IsTweening(box));
}

TEST_F(TweenExtensionTest, DOBlendShapeTweensOneWeightByIndexOrByName) {
    auto& box = world.CreateObject("box").AddComponent<engine::BlendShapeRenderer>();
    box.SetMesh(engine::BlendShapeMesh::SquashBox());
    TweenExtension::DOBlendShape(box, 0, 1.0f, 1.0f);
    Run(0.5f);
    EXPECT_GT(box.GetBlendShapeWeight(0), 0.0f);
    EXPECT_LT(box.GetBlendShapeWeight(0), 1.0f);
    Run(0.55f);
    EXPECT_FLOAT_EQ(box.GetBlendShapeWeight(0), 1.0f);

    // Linear easing makes the midpoint predictable: halfway from 1 to 0.25 is 0.625.
    TweenExtension::DOBlendShape(box, "Squash", 0.25f, 0.5f).SetEase(engine::Ease::Linear);
    Run(0.25f);
    EXPECT_NEAR(box.GetBlendShapeWeight(0), 0.625f, 0.01f);
    // Killing it here also freezes the weight at 0.625, the value the last check relies on.
    EXPECT_EQ(engine::Tweens::Kill(box), 1);  // the renderer is the target

    // A target the mesh lacks: the tween runs and changes nothing.
    TweenExtension::DOBlendShape(box, "Stretch", 1.0f, 0.5f);
    TweenExtension::DOBlendShape(box, 3, 1.0f, 0.5f);
    Run(0.6f);
    EXPECT_NEAR(box.GetBlendShapeWeight(0), 0.625f, 0.01f);
}

TEST_F(TweenExtensionTest, CameraOffsetTweensMoveTheFollowAndAimOffsets) {
    auto& camera = world.CreateObject("vcam").AddComponent<engine::VirtualCamera>();
    camera.followOffset = {0, 10, -10};
    // The rows run in order on one camera, and each starts from what the previous one left. The
    // height row expects x and z of 4 from the row before it, and the aim rows expect the follow
    // offset to stay at (4, 12, 4), so reordering them breaks the expectations.
    const struct {
        const char* call;
        std::function<void()> start;
        glm::vec3 follow;
        glm::vec3 aim;
    } cases[] = {
        {"offset to",
         [&] { TweenExtension::DOCameraOffSet(camera, glm::vec3(0, 6, -8), 0.5f); },
         {0, 6, -8},
         {0, 0, 0}},
        {"offset from and to",
         [&] {
             TweenExtension::DOCameraOffSet(camera, {2, 2, 2}, {4, 4, 4}, 0.5f);
         },
         {4, 4, 4},
         {0, 0, 0}},
        {"height only",
         [&] { TweenExtension::DOCameraOffSet(camera, 12.0f, 0.5f); },
         {4, 12, 4},
         {0, 0, 0}},
        {"aim to",
         [&] {
             TweenExtension::DOCameraAimOffSet(camera, {0, 1, 3}, 0.5f);
         },
         {4, 12, 4},
         {0, 1, 3}},
        {"aim from and to",
         [&] {
             TweenExtension::DOCameraAimOffSet(camera, {1, 1, 1}, {0, 0, 2}, 0.5f);
         },
         {4, 12, 4},
         {0, 0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        c.start();
        EXPECT_TRUE(engine::Tweens::IsTweening(camera));
        Run(0.55f);
        EXPECT_TRUE(Near(camera.followOffset, c.follow));
        EXPECT_TRUE(Near(camera.lookAtOffset, c.aim));
    }
    // The from-and-to forms start where they are told, not where the camera is.
    TweenExtension::DOCameraOffSet(camera, {0, 0, 0}, {1, 1, 1}, 1.0f)
        .SetEase(engine::Ease::Linear);
    // Starting from the camera's current (4, 12, 4), the midpoint would be (2.5, 6.5, 2.5) instead
    // of 0.5 on each axis.
    Run(0.5f);
    EXPECT_TRUE(Near(camera.followOffset, {0.5f, 0.5f, 0.5f}, 0.02f));
    EXPECT_EQ(engine::Tweens::Kill(camera), 1);
}

}  // namespace
