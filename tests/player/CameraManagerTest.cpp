/*
 * Checks that the start, bank and level-end views take over from the gameplay view, and that the
 * first two give it back. The fixture puts a brain on the camera and adds four virtual cameras,
 * with only the gameplay one switched on. CameraManager turns the others on and off, and the brain
 * chooses among the active ones by priority.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "game/ui/CameraManager.h"
#include "tests/player/PlayerWorld.h"

namespace {

using Main::Scripts::CameraManager;

class CameraManagerTest : public test::PlayerWorld {
protected:
    CameraManagerTest() {
        engine::Camera& camera = MakeCamera(50.0f);
        brain = &camera.sceneObject().AddComponent<engine::CameraBrain>();
        // Without blending time, a switch is complete after the single frame that Shown steps.
        brain->defaultBlend = 0.0f;
        MakeCharacter();
        // Stays on with priority 10 against 20 for the others, so an open special view wins and
        // this one returns once that is closed.
        gameplay = &View("GameplayCam", 10, true);
        gameplay->follow = &player->transform();
        auto& manager = world.CreateObject("CameraManager").AddComponent<CameraManager>();
        manager.bankCam = View("BankCam", 20, false);
        manager._startCam = &View("StartCam", 20, false).sceneObject();
        manager.levelEndCam = &View("LevelEndCam", 20, false).sceneObject();
        cameras = &manager;
        Frames(1);
    }

    engine::VirtualCamera& View(const char* name, int priority, bool on) {
        engine::SceneObject& object = world.CreateObject(name);
        auto& view = object.AddComponent<engine::VirtualCamera>();
        view.priority = priority;
        object.SetActive(on);
        return view;
    }
    // Steps a frame first, so that the brain has reacted to the last switch. The result is empty
    // when no view is live.
    [[nodiscard]] std::string Shown() {
        Frames(1);
        const engine::VirtualCamera* live = brain->activeVirtualCamera();
        return live ? live->name() : "";
    }

    engine::CameraBrain* brain = nullptr;
    engine::VirtualCamera* gameplay = nullptr;
    CameraManager* cameras = nullptr;
};

TEST_F(CameraManagerTest, SpecialViewsTakeOverAndGiveTheViewBack) {
    EXPECT_EQ(Shown(), "GameplayCam");
    cameras->OpenStartCam();
    EXPECT_EQ(cameras->StartCam()->name(), "StartCam");
    EXPECT_EQ(Shown(), "StartCam");
    cameras->CloseStartCam();
    EXPECT_EQ(Shown(), "GameplayCam");
    cameras->OpenBankCam();
    EXPECT_EQ(Shown(), "BankCam");
    cameras->CloseBankCam();
    EXPECT_EQ(Shown(), "GameplayCam");
    cameras->OpenLevelEndCam();
    EXPECT_EQ(Shown(), "LevelEndCam");
}

TEST_F(CameraManagerTest, TheBankViewFollowsTheBankEnteredLast) {
    engine::SceneObject& first = world.CreateObject("FirstBank");
    engine::SceneObject& second = world.CreateObject("SecondBank");
    // Set before OpenBankCam, which takes the target from the player at each opening; the second
    // bank would be missed if the first target were kept.
    player->bank = &first.transform();
    cameras->OpenBankCam();
    EXPECT_EQ(cameras->bankCam->follow.get(), &first.transform());
    cameras->CloseBankCam();
    player->bank = &second.transform();
    cameras->OpenBankCam();
    EXPECT_EQ(cameras->bankCam->follow.get(), &second.transform());
}

}  // namespace
