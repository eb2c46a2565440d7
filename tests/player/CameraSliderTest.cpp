/*
 * Checks that CameraSlider ties a slider from 0 to 1 to a field of view from 40 to 80. SliderRig
 * connects the parts and activates the control, which sets the slider from the camera; from the
 * next frame on, the slider sets the camera and the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/CameraSlider.h"

namespace {

using Main::Scripts::CameraSlider;

constexpr float kFrame = 1.0f / 60.0f;

struct SliderRig {
    engine::World world;
    engine::VirtualCamera* camera = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* text = nullptr;

    explicit SliderRig(float fieldOfView) {
        engine::SceneObject& holder = world.CreateObject("Controls");
        // Inactive until the three references are assigned, since activation starts the control
        // and it needs them then.
        holder.SetActive(false);
        camera = &world.CreateObject("Camera").AddComponent<engine::VirtualCamera>();
        camera->fieldOfView = fieldOfView;
        slider = &world.CreateObject("Slider", &holder.transform()).AddComponent<engine::Slider>();
        text = &world.CreateObject("Text", &holder.transform()).AddComponent<engine::Text>();
        auto& control = holder.AddComponent<CameraSlider>();
        control._slider = slider;
        control.cam = camera;
        control.fovText = text;
        holder.SetActive(true);
    }
};

TEST(CameraSliderTest, TheSliderStartsAtTheCamerasFieldOfViewClampedToItsRange) {
    struct Case {
        float start;
        float slider;
        float afterFirstFrame;
        std::string text;
    };
    // The slider value is (field of view - 40) / 40, so 50 gives 0.25. The starts at 30 and 95 lie
    // outside the range: the slider clamps to 0 and 1, and the first frame moves the camera to 40
    // and 80.
    const std::vector<Case> cases{
        {60.0f, 0.5f, 60.0f, "FOV 60"},
        {50.0f, 0.25f, 50.0f, "FOV 50"},
        {30.0f, 0.0f, 40.0f, "FOV 40"},
        {95.0f, 1.0f, 80.0f, "FOV 80"},
    };
    for (const Case& c : cases) {
        SliderRig rig(c.start);
        EXPECT_FLOAT_EQ(rig.slider->value(), c.slider) << c.start;
        rig.world.Step(kFrame);
        EXPECT_FLOAT_EQ(rig.camera->fieldOfView, c.afterFirstFrame) << c.start;
        EXPECT_EQ(rig.text->text, c.text) << c.start;
    }
}

TEST(CameraSliderTest, MovingTheSliderSetsTheFieldOfView) {
    SliderRig rig(60.0f);
    // 40 + 0.625 * 40 = 65.
    rig.slider->SetValue(0.625f);
    rig.world.Step(kFrame);
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, 65.0f);
    EXPECT_EQ(rig.text->text, "FOV 65");
}

}  // namespace
