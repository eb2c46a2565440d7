/*
 * Checks two components that work with cameras by stepping a world in 0.01 s frames. CameraShake
 * drives the noise gains of the virtual camera on its own object, and the derived fixture counts
 * its completion events. BillboardUI turns its object parallel to the main camera's screen and
 * hands that camera to a world-space canvas. Shake times are picked to fall clearly before or
 * after an end, not on it.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/ui/Canvas.h"
#include "game/ui/effects/BillboardUI.h"
#include "game/ui/effects/CameraShake.h"

namespace {

using Tavo::Corrin::Utilities::BillboardUI;
using Tavo::Corrin::Utilities::CameraShake;

constexpr float kFrame = 0.01f;

class CameraEffectsTest : public ::testing::Test {
protected:
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            world.Step(kFrame);
        }
    }

    engine::World world;
};

class CameraShakeTest : public CameraEffectsTest {
protected:
    // The world is a member of the base class, so it exists before these references are bound and
    // is destroyed after the subscription.
    CameraShakeTest()
        : camera(world.CreateObject("ShakeCam").AddComponent<engine::VirtualCamera>()),
          shake(camera.sceneObject().AddComponent<CameraShake>()) {
        completed = shake.OnComplete.Subscribe([this] { ++completions; });
    }

    [[nodiscard]] float Amplitude() const { return camera.noise.amplitudeGain; }

    engine::VirtualCamera& camera;
    CameraShake& shake;
    int completions = 0;
    engine::Subscription completed;
};

TEST_F(CameraShakeTest, ASmoothShakeFadesLinearlyAndAHardOneHoldsToTheEnd) {
    EXPECT_EQ(Amplitude(), 0.0f) << "quiet until asked";
    // Halfway through a one-second shake of amplitude 2, a fading one reads 2 * 0.5 = 1 and a hard
    // one still reads 2.
    struct Case {
        bool smooth;
        float atHalf;
    };
    for (const Case& c : {Case{true, 1.0f}, Case{false, 2.0f}}) {
        SCOPED_TRACE(c.smooth ? "smooth" : "hard");
        completions = 0;
        shake.Shake(2.0f, 3.0f, 1.0f, c.smooth);
        EXPECT_EQ(Amplitude(), 2.0f);
        EXPECT_EQ(camera.noise.frequencyGain, 3.0f);
        Seconds(0.5f);
        EXPECT_NEAR(Amplitude(), c.atHalf, 0.05f);
        // 1.1 s in total, past the end. The amplitude gain drops to 0 while the frequency gain
        // returns to 1.
        Seconds(0.6f);
        EXPECT_EQ(Amplitude(), 0.0f);
        EXPECT_EQ(camera.noise.frequencyGain, 1.0f);
        EXPECT_EQ(completions, 1);
        // Further frames must not raise the event a second time.
        Seconds(0.5f);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(CameraShakeTest, ANewShakeReplacesARunningOne) {
    // This shorter overload takes the amplitude, the duration and the smooth flag, without a
    // frequency.
    shake.Shake(2.0f, 1.0f, true);
    Seconds(0.5f);
    shake.Shake(4.0f, 1.0f, false);
    // 1.2 s after the first shake but 0.7 s into the second: a leftover timer would have silenced
    // the camera and raised the event.
    Seconds(0.7f);  // the first would have ended by now
    EXPECT_EQ(Amplitude(), 4.0f);
    EXPECT_EQ(completions, 0);
    Seconds(0.4f);
    EXPECT_EQ(Amplitude(), 0.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(CameraShakeTest, SwitchingTheCameraOffStopsTheShakeWithoutCompleting) {
    shake.Shake(2.0f, 1.0f, false);
    Seconds(0.3f);
    camera.sceneObject().SetActive(false);
    EXPECT_EQ(Amplitude(), 0.0f);
    EXPECT_EQ(shake.shakeTimer, 0.0f);
    // Switching back on and waiting a full second shows that the remaining 0.7 s of the shake are
    // not resumed.
    camera.sceneObject().SetActive(true);
    Seconds(1.0f);
    EXPECT_EQ(Amplitude(), 0.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(CameraEffectsTest, ABillboardWithoutAMainCameraSaysSoAndStaysPut) {
    engine::LogCapture log;
    auto& board = world.CreateObject("Label").AddComponent<BillboardUI>();
    // A turned start makes a board that fell back to no rotation stand out.
    board.transform().SetLocalEulerAngles({0, 30, 0});
    const glm::quat before = board.transform().rotation();
    Seconds(0.05f);
    EXPECT_TRUE(log.Contains("Main Camera is empty!"));
    EXPECT_EQ(board.transform().rotation(), before);
}

TEST_F(CameraEffectsTest, ABillboardStaysParallelToTheScreenAndGetsTheCameraForPointers) {
    auto& eye = world.CreateObject("Main Camera");
    // worldCamera is checked before the first frame, so the tagged camera has to be there when the
    // billboard is added.
    eye.SetTag(engine::Camera::kMainCameraTag);
    auto& camera = eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({0, 12, -9});
    eye.transform().LookAt(glm::vec3(0, 0, 2));

    auto& label = world.CreateObject("Price");
    // Off the camera's axis on purpose: a label that turned towards the camera's position would
    // fail, as it has to take over the camera's orientation.
    label.transform().SetPosition({4, 1, 6});
    auto& canvas = label.AddComponent<engine::Canvas>();
    canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
    label.AddComponent<BillboardUI>();
    EXPECT_EQ(canvas.worldCamera.get(), &camera);

    Seconds(kFrame);
    EXPECT_NEAR(glm::distance(label.transform().forward(), eye.transform().forward()), 0.0f, 1e-4f);
    // Equal forward vectors alone would still allow a roll about the view axis.
    EXPECT_NEAR(glm::distance(label.transform().up(), eye.transform().up()), 0.0f, 1e-4f);
}

}  // namespace
