/*
 * Plays through an ad break and checks how the player's contacts follow the haptic switch.
 * Stopping haptics turns off both the pulses and canTrigger, starting them brings back the pulses
 * alone, and a touch on the screen then restores the contacts.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "game/player/Player.h"
#include "game/player/PlayerPrefab.h"
#include "game/player/PlayerTriggerController.h"
#include "game/ui/haptics/HapticManager.h"
#include "game/ui/haptics/HapticType.h"
#include "support/UiScene.h"
#include "ui/feedback/FakeMotor.h"

namespace {

using Tavo::Corrin::Haptic::HapticManager;
using Tavo::Corrin::Haptic::HapticType;

// The character on the ground and the haptics, with a scripted finger.
class HapticsPlayerContactsTest : public ::testing::Test {
protected:
    HapticsPlayerContactsTest() {
        // Opened before the player is made, and closed in the destructor while the scene still
        // exists.
        engine::Prefs::OpenInMemory();
        player = &Main::Scripts::MakePlayer(ui.world, {3, 0, -2});
        ui.world.CreateObject("Haptics").AddComponent<HapticManager>();
        ui.Frames(1);
    }
    ~HapticsPlayerContactsTest() override { engine::Prefs::Close(); }

    [[nodiscard]] Main::Scripts::PlayerTriggerController& Contacts() const {
        return *player->playerTriggerController;
    }

    test::FakeMotor motor;
    test::UiScene ui;
    Main::Scripts::Player* player = nullptr;
};

TEST_F(HapticsPlayerContactsTest, AnAdSilencesHapticsAndContactsComeBackOnlyAtTheNextTouch) {
    HapticManager::StopHaptic();  // an ad comes up
    EXPECT_FALSE(Contacts().canTrigger);
    HapticManager::Haptic(HapticType::SoftImpact);
    EXPECT_TRUE(motor.pulses.empty());

    HapticManager::StartHaptic();  // the game resumes
    // Frames without a touch show that time alone does not bring the contacts back.
    ui.Frames(5);
    EXPECT_FALSE(Contacts().canTrigger) << "the character may still stand on a pay point";
    HapticManager::Haptic(HapticType::SoftImpact);
    EXPECT_EQ(motor.pulses.size(), 1u);
    // Tap ends with a release, so the two flags are read after the finger has gone up.
    ui.Tap({500, 500});
    EXPECT_TRUE(Contacts().canTrigger);
    EXPECT_FALSE(Contacts().canTriggerClickable);
}

}  // namespace
