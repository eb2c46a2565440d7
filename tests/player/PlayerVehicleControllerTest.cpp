/*
 * Rides each vehicle of the character in a stepped world and checks what it changes: movement
 * speed, the rider's and sign's local positions, active objects and animator triggers. A ride
 * multiplies the static PlayerSpeed by 1.4 from the 4.0 that the base fixture sets, and closing
 * puts back the speed saved when the latest ride opened. Most effects are read straight after the
 * call without stepping a frame; the timed tests shorten vehicleTime and step frames to either
 * side of its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerVehicleController.h"
#include "tests/player/PlayerWorld.h"

namespace {

using Main::Scripts::PlayerMovement;
using Main::Scripts::PlayerVehicleController;

class PlayerVehicleControllerTest : public test::PlayerWorld {
protected:
    PlayerVehicleControllerTest() {
        MakeCamera(50.0f);
        MakeCharacter();
        // A trigger set between frames stays readable until the end of the next frame.
        animator = player->model->GetComponent<engine::Animator>();
    }

    // Reads through player, so it is valid only once MakeCharacter has run, as the constructor
    // sees to.
    [[nodiscard]] PlayerVehicleController& Vehicles() const {
        return *player->playerVehicleController;
    }
    [[nodiscard]] engine::Transform& Model() const { return *Vehicles().playerModel; }
    [[nodiscard]] engine::Transform& Sign() const { return player->maxCapacityText->transform(); }
    // CloseVehicles(bool) is a routine and has to be started on the controller. With false it
    // finishes inside the starting call, so the tests check its effects without stepping a frame.
    void Close(bool willWait) { Vehicles().StartRoutine(Vehicles().CloseVehicles(willWait)); }

    engine::Animator* animator = nullptr;
};

TEST_F(PlayerVehicleControllerTest, TheBicycleLiftsTheRiderAndTheSignAndSpeedsUp) {
    Vehicles().OpenBicycle();
    EXPECT_TRUE(Vehicles().bicycle->activeSelf());
    EXPECT_FLOAT_EQ(PlayerMovement::PlayerSpeed, 5.6f);
    // The speed before the ride is kept here, and closing returns to it.
    EXPECT_FLOAT_EQ(Vehicles().lastMovementSpeed, 4.0f);
    EXPECT_EQ(Model().localPosition(), glm::vec3(0, 0.7f, 0));
    EXPECT_EQ(Sign().localPosition(), glm::vec3(0, 0.7f, 0));
    const glm::vec3 bike = Vehicles().bicycle->transform().localPosition();
    EXPECT_NEAR(bike.z, 0.12f, 1e-6f);
    // The bicycle sits as far down in its parent's space as the rider is lifted, 0.7.
    EXPECT_NEAR(bike.y, -0.7f, 1e-6f);
    EXPECT_TRUE(animator->GetTrigger("bicycle"));

    Close(false);
    EXPECT_FALSE(Vehicles().bicycle->activeSelf());
    EXPECT_FLOAT_EQ(PlayerMovement::PlayerSpeed, 4.0f);
    EXPECT_EQ(Model().localPosition(), glm::vec3(0));
    EXPECT_EQ(Sign().localPosition(), glm::vec3(0));
    EXPECT_TRUE(animator->GetTrigger("idle"));
}

TEST_F(PlayerVehicleControllerTest, ASecondRideMultipliesAgainAndClosingGoesBackOneStep) {
    Vehicles().OpenBicycle();
    Vehicles().OpenHoverboard();
    // 4.0 * 1.4 = 5.6 for the bicycle, then 5.6 * 1.4 = 7.84 for the hoverboard.
    EXPECT_NEAR(PlayerMovement::PlayerSpeed, 7.84f, 1e-5f);
    Close(false);
    // Only one earlier speed is kept, and the second ride replaced 4.0 with 5.6. One close still
    // hides both vehicles.
    EXPECT_NEAR(PlayerMovement::PlayerSpeed, 5.6f, 1e-5f);
    EXPECT_FALSE(Vehicles().bicycle->activeSelf());
    EXPECT_FALSE(Vehicles().hoverboard->activeSelf());
}

TEST_F(PlayerVehicleControllerTest, TheHoverboardLiftsAndTiltsTheRider) {
    Vehicles().OpenHoverboard();
    EXPECT_TRUE(Vehicles().hoverboard->activeSelf());
    EXPECT_EQ(Model().localPosition(), glm::vec3(0, 0.2f, 0));
    EXPECT_NEAR(Model().localEulerAngles().x, 10.0f, 1e-3f);
    EXPECT_TRUE(animator->GetTrigger("hoverboard"));
    Close(false);
    EXPECT_NEAR(Model().localEulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(PlayerVehicleControllerTest, RollerSkatesShowEveryRoller) {
    Vehicles().OpenRoller();
    // With no rollers the loops below would pass without checking anything.
    ASSERT_FALSE(Vehicles().rollers.empty());
    for (const auto& roller : Vehicles().rollers) {
        EXPECT_TRUE(roller->activeSelf());
    }
    EXPECT_TRUE(animator->GetTrigger("roller"));
    EXPECT_FLOAT_EQ(PlayerMovement::PlayerSpeed, 5.6f);
    // Called directly rather than started as a routine, and expected to have hidden the rollers by
    // the time it returns.
    Vehicles().CloseVehicles();
    for (const auto& roller : Vehicles().rollers) {
        EXPECT_FALSE(roller->activeSelf());
    }
}

TEST_F(PlayerVehicleControllerTest, TheStackPointComesBackAfterTheRidingTimeWhileTheBikeStays) {
    // The riding time is in minutes: 0.5 is 30 seconds. The checks fall at 29.9 and 30.1 seconds,
    // a few frames to either side of it.
    Vehicles().vehicleTime = 0.5f;
    const glm::vec3 start = Vehicles().stackPoint->localPosition();
    Vehicles().OpenBicycle();
    EXPECT_NEAR(Vehicles().stackPoint->localPosition().y, start.y + 0.7f, 1e-5f);
    Seconds(29.9f);
    EXPECT_NEAR(Vehicles().stackPoint->localPosition().y, start.y + 0.7f, 1e-5f);
    Seconds(0.2f);
    EXPECT_EQ(Vehicles().stackPoint->localPosition(), start);
    EXPECT_TRUE(Vehicles().bicycle->activeSelf());
}

TEST_F(PlayerVehicleControllerTest, ClosingAfterTheRidingTimeWaitsForIt) {
    // 0.1 minutes is 6 seconds, so the speed must still be 5.6 at 5.9 seconds and back at 4.0 by
    // 6.1.
    Vehicles().vehicleTime = 0.1f;
    Vehicles().OpenRoller();
    Close(true);
    Seconds(5.9f);
    EXPECT_FLOAT_EQ(PlayerMovement::PlayerSpeed, 5.6f);
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(PlayerMovement::PlayerSpeed, 4.0f);
}

}  // namespace
