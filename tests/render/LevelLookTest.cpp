// What the player sees of the first level's look: the grey volume of a closed expansion as one
// even see-through block, and no price in the world showing through the HUD's top bar.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiRect.h"
#include "game/scenes/level/Models.h"
#include "level/LevelRun.h"
#include "render/RenderFixture.h"

namespace {

// The largest difference of any channel between a pixel of the region and its first pixel.
int Unevenness(const engine::PixelImage& image, glm::ivec2 min, glm::ivec2 max) {
    const glm::ivec4 first(image.At(min.x, min.y));
    int most = 0;
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            const glm::ivec4 c(image.At(x, y));
            most = std::max(
                {most, std::abs(c.r - first.r), std::abs(c.g - first.g), std::abs(c.b - first.b)});
        }
    }
    return most;
}

class GreyVolumeLookTest : public test::RenderFixture {};

TEST_F(GreyVolumeLookTest, AClosedExpansionsVolumeIsOneEvenSeeThroughBlock) {
    AddGround();
    engine::SceneObject& expansion = world->CreateObject("Expansion");
    Main::Scripts::Models::AddGreyVolume(expansion, {6.0f, 2.0f, 6.0f});
    auto& eye = world->CreateObject("Main Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.AddComponent<engine::Camera>().fieldOfView = 50.0f;
    eye.transform().SetPosition({0.0f, 9.0f, -7.0f});
    eye.transform().LookAt({0.0f, 0.0f, 0.0f});

    const engine::PixelImage picture = Frame();
    // The middle of the block's top, seen through to the even ground below.
    const glm::ivec2 middle{picture.width / 2, picture.height / 2};
    const glm::ivec2 reach{picture.width / 6, picture.height / 12};
    EXPECT_LE(Unevenness(picture, middle - reach, middle + reach), 4);
    // See-through: darker than the bare ground at the corner, lighter than the solid grey.
    const float inside = Brightness(picture, middle - reach, middle + reach);
    EXPECT_LT(inside, Brightness(picture, {0, picture.height - 8}, {8, picture.height}) - 10.0f);
    EXPECT_GT(inside, 0.57f * 255.0f * 0.9f);
}

// The first level in a window the game's size, started; a pause lets two pictures show the
// same moment.
class TopBarLookTest : public ::testing::Test {
protected:
    static constexpr glm::ivec2 kWindow{450, 975};

    void SetUp() override {
        platform = test::OpenLevelWindow(kWindow);
        run = std::make_unique<test::LevelRun>();
        test::DrawEveryFrame(run->world(), kWindow);
        run->Load("GameScene1");
        run->Tap();
        run->Seconds(3.0);
    }
    void TearDown() override {
        run.reset();
        platform.reset();
    }

    engine::PixelImage Picture() {
        run->Frames(1);
        return test::LastPicture(*platform);
    }
    // A price label standing in the world where the centre of a HUD box is on the screen.
    engine::SceneObject& LabelBehind(const engine::Rect& box) {
        const engine::Ray ray = engine::Camera::main()->ScreenPointToRay(box.center());
        auto& label = run->world().CreateObject("HiddenPrice");
        label.transform().SetPosition(ray.GetPoint(15.0f));
        label.AddComponent<engine::WorldLabel>("$8888", 1.2f);
        return label;
    }
    // Pixels inside a box on the screen (origin bottom left) that differ between two pictures;
    // the box's rounded corners are left out.
    static int Changed(const engine::PixelImage& a, const engine::PixelImage& b,
                       const engine::Rect& box) {
        const float corner = 0.25f * std::min(box.width(), box.height());
        const glm::ivec2 min(box.min + corner);
        const glm::ivec2 max(box.max() - corner);
        int changed = 0;
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) {
                const int row = a.height - 1 - y;
                changed += a.At(x, row) != b.At(x, row) ? 1 : 0;
            }
        }
        return changed;
    }

    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<test::LevelRun> run;
};

TEST_F(TopBarLookTest, NoWorldLabelIsDrawnUnderAHudBox) {
    for (const char* name : {"MoneyBar", "LevelBar", "PetrolBar", "PauseButton"}) {
        SCOPED_TRACE(name);
        const engine::SceneObject* box = nullptr;
        run->world().ForEachObjectOfType<engine::UiRect>([&](engine::UiRect& rect) {
            if (rect.sceneObject().name() == name) {
                box = &rect.sceneObject();
            }
        });
        ASSERT_NE(box, nullptr);
        const engine::Rect screen = box->GetComponent<engine::UiRect>()->ScreenRect();
        engine::SceneObject& label = LabelBehind(screen);
        run->Frames(1);  // the label starts
        run->world().SetPaused(true);
        const engine::PixelImage with = Picture();
        label.SetActive(false);
        const engine::PixelImage without = Picture();
        run->world().SetPaused(false);
        EXPECT_NE(with.rgba, without.rgba) << "the label is drawn where the box does not cover it";
        EXPECT_EQ(Changed(with, without, screen), 0);
    }
}

}  // namespace
