/*
 * Drives the first level's cameras and checks which virtual camera the main view ends up showing.
 * The checks go through Shown(), which runs one frame before reading the live camera's name,
 * because a switch made by a test counts only once the brain has picked it up. One test reaches
 * the bank view by walking there, the other switches special views directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "game/bank/BankTrigger.h"
#include "game/bank/BankUI.h"
#include "game/levels/UIManager.h"
#include "game/ui/CameraManager.h"
#include "game/ui/InGameUI.h"
#include "level/LevelRun.h"

namespace {

using Main::Scripts::CameraManager;

// The first level's camera rig as the player meets it.
class LevelCameraTest : public ::testing::Test {
protected:
    // ASSERT macros cannot be used in a constructor, so a failed lookup leaves a null pointer here
    // and the tests check the pointers they dereference.
    LevelCameraTest() {
        run.Load();
        run.Tap();
        brain = run.world().FindObjectOfType<engine::CameraBrain>();
        cameras = CameraManager::Instance();
    }

    // The view the main camera shows after the next frame.
    [[nodiscard]] std::string Shown() {
        run.Frames(1);
        // With no brain or no live camera the name is empty, so the comparison fails readably
        // instead of crashing.
        const engine::VirtualCamera* live = brain ? brain->activeVirtualCamera() : nullptr;
        return live ? live->name() : "";
    }
    [[nodiscard]] bool BankPanelShown() const {
        const auto& hud = *Tavo::Corrin::UI::UIManager::Instance()->InGameUI;
        return hud.bankUI->sceneObject().activeInHierarchy();
    }

    // Owns the world that the two pointers below borrow from, so they are valid only while this
    // level stays loaded.
    test::LevelRun run;
    engine::CameraBrain* brain = nullptr;
    CameraManager* cameras = nullptr;
};

TEST_F(LevelCameraTest, WalkingIntoTheBankTurnsTheViewToItUntilThePlayerWalksOff) {
    ASSERT_NE(brain, nullptr);
    ASSERT_NE(cameras, nullptr);
    EXPECT_EQ(Shown(), "GameplayCam");
    const auto& bank = *run.world().FindObjectOfType<Main::Scripts::BankTrigger>();

    ASSERT_TRUE(run.WalkTo(bank.transform().position(), 0.3f));
    ASSERT_TRUE(BankPanelShown());
    EXPECT_EQ(Shown(), "BankCam");
    // Compares addresses: the camera must follow this very trigger, not merely one at the same
    // place.
    EXPECT_EQ(cameras->bankCam->follow.get(), &bank.transform());

    // Steering again closes the panel a moment later and gives the view back.
    run.script().PointerDown(test::LevelRun::kScreenCentre);
    run.script().PointerMove(test::LevelRun::kScreenCentre + glm::vec2(-150.0f, 0.0f));
    // The finger stays down while frames run, since the steering is what closes the panel; it
    // lifts only afterwards.
    ASSERT_TRUE(run.RunUntil([&] { return !BankPanelShown(); }, 2.0));
    run.script().PointerUp();
    EXPECT_EQ(Shown(), "GameplayCam");
}

TEST_F(LevelCameraTest, EverySpecialViewTakesOverWhenSwitchedOnAndGivesTheViewBack) {
    ASSERT_NE(cameras, nullptr);
    // The tutorial shows and hides its camera itself, the others go through the manager.
    const auto tutorial = [this](bool on) { cameras->FTUECam->sceneObject().SetActive(on); };
    const auto levelEnd = [this](bool on) {
        on ? cameras->OpenLevelEndCam() : cameras->levelEndCam->SetActive(false);
    };
    const auto start = [this](bool on) { on ? cameras->OpenStartCam() : cameras->CloseStartCam(); };
    const auto bank = [this](bool on) { on ? cameras->OpenBankCam() : cameras->CloseBankCam(); };
    struct View {
        std::string name;
        std::function<void(bool)> switchOn;
    };
    // The names double as the expected results of Shown(), so they must match the camera objects'
    // names exactly.
    const std::vector<View> views{
        {"FTUECam", tutorial}, {"StartCam", start}, {"LevelEndCam", levelEnd}, {"BankCam", bank}};
    for (const View& view : views) {
        EXPECT_EQ(Shown(), "GameplayCam") << "before " << view.name;
        view.switchOn(true);
        EXPECT_EQ(Shown(), view.name);
        view.switchOn(false);
        EXPECT_EQ(Shown(), "GameplayCam") << "after " << view.name;
    }
}

}  // namespace
