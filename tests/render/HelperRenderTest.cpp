// A helper of the first level in a window: asleep in grey under its hiring sign, the hiring
// prompt over the bottom of the screen, and once hired, at work in its own colour; a super
// helper at work in gold.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "helpers/HelperRun.h"
#include "render/RenderFixture.h"

namespace {

using Main::Scripts::HelperStateMachine;
using test::HelperRun;

constexpr glm::ivec2 kWindow{360, 780};
// In front of the first field, whose helper this is.
constexpr glm::vec3 kBeforeField1{-6.0f, 0.0f, -10.0f};

// The helper's shirts as lit on screen: the orange of a hired one (and of the sign's
// letters), the grey of a sleeping one.
bool Orange(glm::ivec4 c) {
    return c.r > 180 && c.g > 90 && c.g < 190 && c.b < 90 && c.r > c.g + 50;
}
bool Grey(glm::ivec4 c) {
    return c.r > 100 && c.r < 210 && std::abs(c.r - c.g) < 12 && c.b >= c.r && c.b - c.r < 30;
}
// The super helper's gold: yellower than a hired helper's orange.
bool Gold(glm::ivec4 c) {
    return c.r > 180 && c.g > 150 && c.b < 110 && c.r - c.g < 45;
}
// The cream of the prompt's card.
bool Card(glm::ivec4 c) {
    return c.r > 240 && c.g > 235 && c.b > 215 && c.b < c.r;
}

class HelperRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = test::OpenLevelWindow(kWindow);
        run = std::make_unique<HelperRun>();
        test::DrawEveryFrame(run->world(), kWindow);
        run->Start();
    }
    void TearDown() override {
        run.reset();
        platform.reset();
    }

    [[nodiscard]] engine::PixelImage Picture() const { return test::LastPicture(*platform); }
    // Where a point of the world is in the picture, from its top left.
    [[nodiscard]] static glm::ivec2 InPicture(glm::vec3 world) {
        const glm::vec3 viewport = engine::Camera::main()->WorldToViewportPoint(world);
        return {static_cast<int>(viewport.x * kWindow.x),
                static_cast<int>((1.0f - viewport.y) * kWindow.y)};
    }
    // The share of the pixels passing `test` in the picture of the world from `low` to
    // `high` above the helper's feet, a little wider than its body.
    static float AtHelper(const engine::PixelImage& image, const HelperStateMachine& helper,
                          bool (*test)(glm::ivec4), float low, float high) {
        const glm::vec3 feet = helper.transform().position();
        const glm::ivec2 top = InPicture(feet + glm::vec3(0.0f, high, 0.0f));
        const glm::ivec2 bottom = InPicture(feet + glm::vec3(0.0f, low, 0.0f));
        const int halfWidth = std::max(8, (bottom.y - top.y) / 3);
        return test::RenderFixture::Fraction(image, test, {bottom.x - halfWidth, top.y},
                                             {bottom.x + halfWidth, bottom.y});
    }

    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<HelperRun> run;
};

TEST_F(HelperRenderTest, ASleepingHelperIsGreyUnderItsSignAndAHiredOneWorksInItsColour) {
    HelperStateMachine& helper = run->helper(0);
    // Beside it on the left, not between it and the camera.
    ASSERT_TRUE(run->WalkNear(helper, glm::vec3(-1.0f, 0.0f, 0.9f), 0.2f));
    const engine::PixelImage asleep = Picture();
    EXPECT_GT(AtHelper(asleep, helper, Grey, 0.8f, 1.5f), 0.05f);
    EXPECT_EQ(AtHelper(asleep, helper, Orange, 0.8f, 1.5f), 0.0f);
    EXPECT_GT(AtHelper(asleep, helper, Orange, 2.5f, 3.0f), 0.01f);  // "HIRE ME"

    ASSERT_TRUE(run->RunUntil([] { return HelperRun::PromptShown(); }, 3.0));
    run->Seconds(1.5);  // both buttons in
    const engine::PixelImage prompt = Picture();
    EXPECT_GT(test::RenderFixture::Fraction(prompt, Card, {0, kWindow.y * 2 / 3}), 0.3f);
    EXPECT_LT(test::RenderFixture::Fraction(asleep, Card, {0, kWindow.y * 2 / 3}), 0.01f);

    HelperRun::FinishVideo();
    run->Frames(1);
    // In front of the field, which the helper now harvests.
    ASSERT_TRUE(run->WalkTo(kBeforeField1));
    run->Seconds(1.0);
    const engine::PixelImage working = Picture();
    EXPECT_GT(AtHelper(working, helper, Orange, 0.8f, 1.5f), 0.05f);
    // What grey is left round it belongs to the view behind (the framing may draw back).
    EXPECT_GT(AtHelper(working, helper, Orange, 0.8f, 1.5f),
              AtHelper(working, helper, Grey, 0.8f, 1.5f) * 2.0f);
    EXPECT_EQ(AtHelper(working, helper, Orange, 2.5f, 3.0f), 0.0f);  // the sign is gone
    EXPECT_LT(test::RenderFixture::Fraction(working, Card, {0, kWindow.y * 2 / 3}), 0.01f);
}

TEST_F(HelperRenderTest, ASuperHelperWorksInGoldAHeadTallerWithoutASign) {
    // The third field, on the right of the view, clear of the buttons at the left edge.
    Main::Scripts::UnlockableFieldController& field =
        *run->ground("Field3")._unlockableFieldController;
    field.OpenUnlockableField();
    ASSERT_TRUE(run->RunUntil([&] { return field.spawnPoint->_createdObjects.size() > 10; }, 20.0));
    field.SpawnSuperHelper();
    ASSERT_TRUE(run->WalkTo({3.0f, 0.0f, -10.0f}));
    run->Seconds(1.0);
    std::vector<HelperStateMachine*> helpers = run->helpers();
    const auto super = std::find_if(helpers.begin(), helpers.end(), [](const auto* helper) {
        return helper->sceneObject().name() == "SuperHelper";
    });
    ASSERT_NE(super, helpers.end());
    const engine::PixelImage picture = Picture();
    EXPECT_GT(AtHelper(picture, **super, Gold, 0.8f, 1.5f), 0.05f);
    EXPECT_EQ(AtHelper(picture, **super, Orange, 0.8f, 1.5f), 0.0f);
    // Its cap stands above where a normal helper's head ends (2 over its feet).
    EXPECT_GT(AtHelper(picture, **super, Gold, 2.1f, 2.4f), 0.1f);
    EXPECT_EQ(AtHelper(picture, **super, Orange, 2.7f, 3.2f), 0.0f);  // no "HIRE ME" over it
}

}  // namespace
