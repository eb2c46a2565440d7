#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/framework/save/GameEconomy.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/money/GroundID.h"
#include "game/money/UnlockableFieldController.h"
#include "game/petrol/PetrolAppearAnimation.h"
#include "game/petrol/PetrolTrigger.h"
#include "game/tutorial/FtueUI.h"
#include "game/ui/CameraManager.h"
#include "game/unlock/UnlockTrigger.h"
#include "level/LevelRun.h"

namespace {

using Main::Scripts::PlayerPrefKeys;
using Main::Scripts::Tutorial::FtueUI;

bool Shown(const engine::Ref<engine::SceneObject>& hint) {
    return hint && hint->activeSelf();
}

bool TutorialCamOn() {
    const auto* cameras = Main::Scripts::CameraManager::Instance();
    return cameras && cameras->FTUECam && cameras->FTUECam->sceneObject().activeSelf();
}

Main::Scripts::PetrolTrigger& CanOf(test::LevelRun& run, const char* field) {
    return *run.ground(field)._unlockableFieldController->petrolAppearAnimation->_petrolTrigger;
}

// The joystick hint waits for the landing, then shows until the first push.
TEST(TutorialTest, TheJoystickHintShowsOnceTheLevelIsPlayableUntilTheFirstPush) {
    test::LevelRun run;
    run.Load("Tutorial1", test::LevelRun::Opening::Plays);
    const FtueUI& hints = *FtueUI::Instance();
    EXPECT_FALSE(Shown(hints.joystickFtue)) << "not during the landing";
    run.Seconds(9.5);
    EXPECT_TRUE(Shown(hints.joystickFtue));
    run.Tap();
    EXPECT_TRUE(Shown(hints.joystickFtue)) << "a tap is no push";
    EXPECT_TRUE(run.WalkTo(run.playerPosition() + glm::vec3(0.0f, 0.0f, 1.0f)));
    EXPECT_FALSE(Shown(hints.joystickFtue));
}

// The first can ever picked up cuts to the plane for 2.5 s, once per install; two cans in one
// frame cut once.
TEST(TutorialTest, TheFirstPetrolEverCutsToThePlaneOnce) {
    for (const int32_t seenBefore : {0, 1}) {
        SCOPED_TRACE(seenBefore ? "seen before" : "first time");
        test::LevelRun run;
        PlayerPrefKeys::SetClaimedFirstPetrol(seenBefore);
        run.Load("GameScene1");
        CanOf(run, "Field2").OnCollectedPetrol.Raise();
        CanOf(run, "Field3").OnCollectedPetrol.Raise();
        run.Frames(1);
        EXPECT_EQ(TutorialCamOn(), seenBefore == 0);
        EXPECT_EQ(PlayerPrefKeys::GetClaimedFirstGiftbox(), 1);
        run.Seconds(2.6);
        EXPECT_FALSE(TutorialCamOn());
        CanOf(run, "Field4").OnCollectedPetrol.Raise();
        run.Frames(1);
        EXPECT_FALSE(TutorialCamOn()) << "the cut is shown once";
    }
}

// In the first tutorial level the hand points at the first field's unlock point once the
// player carries its price, until the player stands there.
TEST(TutorialTest, TheHandPointsAtTheFirstUnlockPointOnceThePriceIsCarried) {
    test::LevelRun run;
    run.Load("Tutorial1");
    run.Tap();
    const FtueUI& hints = *FtueUI::Instance();
    run.Frames(2);
    EXPECT_FALSE(Shown(hints.dragFtue)) << "nothing carried yet";
    Tavo::Corrin::GameEconomy::AdjustPlayerMoney(10);
    run.Frames(2);
    EXPECT_TRUE(Shown(hints.dragFtue));
    ASSERT_TRUE(run.WalkTo(run.unlockPoint("Field2").transform().position()));
    run.Frames(2);
    EXPECT_FALSE(Shown(hints.dragFtue)) << "the player found the point";
}

}  // namespace
