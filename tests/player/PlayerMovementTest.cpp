/*
 * Tests walking at two levels. Some cases write the joystick's raw input and call Move once, which
 * isolates the arithmetic from raw input through the camera's pitch to a step on the ground.
 * Others drag or press through the scripted pointer and let whole frames run, which brings in
 * gravity, turning, the animation speed and the closing of the bank screen. Camera and character
 * are made by each test, since the pitch, or the lack of a camera, is part of what is tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "game/bank/BankUI.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/InGameUI.h"
#include "tests/player/PlayerWorld.h"

namespace {

using Main::Scripts::PlayerInput;
using Main::Scripts::PlayerMovement;

class PlayerMovementTest : public test::PlayerWorld {
protected:
    [[nodiscard]] PlayerMovement& Movement() const { return *player->playerMovement; }
    [[nodiscard]] PlayerInput& Input() const {
        return *player->sceneObject().GetComponent<PlayerInput>();
    }
    [[nodiscard]] float AnimationSpeed() const {
        return player->model->GetComponent<engine::Animator>()->GetFloat("Speed");
    }
    // Moves by the direction the joystick's raw input gives, for one frame.
    glm::vec3 StepWithInput(glm::vec2 raw) {
        // The world does not step between the two readings, so the difference comes from this one
        // Move call and no script or frame update adds to it.
        const glm::vec3 before = Position();
        Joystick().input = raw;
        Movement().Move(Input().CalculateDirection());
        return Position() - before;
    }
    // Drops the height so that falling doesn't count as walking. The y of the result is the
    // world's z.
    static glm::vec2 Flat(glm::vec3 v) { return {v.x, v.z}; }
};

TEST_F(PlayerMovementTest, AForwardPushLosesSpeedToTheCamerasPitch) {
    MakeCamera(45.0f);
    MakeCharacter();
    Frames(1);
    const float full = PlayerMovement::PlayerSpeed * kFrame;
    struct Case {
        glm::vec2 raw;
        glm::vec2 expected;  // units per frame on the ground, x and z
    };
    const std::vector<Case> cases{
        {{0, 1}, {0, full * std::cos(glm::radians(45.0f))}},
        {{0, -1}, {0, -full * std::cos(glm::radians(45.0f))}},
        {{1, 0}, {full, 0}},
        {{-1, 0}, {-full, 0}},
        {{0.5f, 0}, {full * 0.5f, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec2 moved = Flat(StepWithInput(c.raw));
        EXPECT_NEAR(moved.x, c.expected.x, 1e-4f) << c.raw.x << "," << c.raw.y;
        EXPECT_NEAR(moved.y, c.expected.y, 1e-4f) << c.raw.x << "," << c.raw.y;
    }
    // Cos 45 is about 0.707, so a forward push at this pitch keeps roughly 71 percent of full
    // speed.
    EXPECT_NEAR(std::cos(glm::radians(45.0f)), 0.71f, 0.01f);
}

TEST_F(PlayerMovementTest, ADiagonalPushLongerThanOneIsShortened) {
    MakeCamera(0.0f);  // a level camera: nothing lost to pitch
    MakeCharacter();
    Frames(1);
    // The raw push (1, 1) is about 1.41 long. It is cut to length 1, so a diagonal is no faster
    // than a straight push; the half push in the test above shows that shorter ones keep their
    // length.
    const glm::vec2 moved = Flat(StepWithInput({1, 1}));
    EXPECT_NEAR(glm::length(moved), PlayerMovement::PlayerSpeed * kFrame, 1e-4f);
}

TEST_F(PlayerMovementTest, WithoutACameraTheCharacterOnlyFalls) {
    MakeCharacter({1, 5, 2});
    Drag({0, 1});
    // Each frame drops 9.81 / 60, about 0.16 units, so ten frames take the character from 5 to
    // about 3.4. It is still in the air for the one-frame measurement below.
    Frames(10);
    EXPECT_FLOAT_EQ(Position().x, 1.0f);
    EXPECT_FLOAT_EQ(Position().z, 2.0f);
    EXPECT_LT(Position().y, 5.0f);
    // No speed builds up: the same drop every frame.
    const float before = Position().y;
    Frames(1);
    EXPECT_NEAR(before - Position().y, 9.81f * kFrame, 1e-4f);
}

TEST_F(PlayerMovementTest, DraggingTheJoystickWalksAndTurnsTheModel) {
    MakeCamera(50.0f);
    MakeCharacter();
    Frames(1);
    Drag({1, 0});
    Seconds(1.0f);
    EXPECT_NEAR(Position().x, PlayerMovement::PlayerSpeed, 0.1f);
    EXPECT_NEAR(Position().z, 0.0f, 1e-3f);
    EXPECT_GT(AnimationSpeed(), 0.9f);
    const glm::vec3 facing = Movement().playerModel->forward();
    EXPECT_NEAR(facing.x, 1.0f, 1e-3f);
    Release();
    const glm::vec3 stopped = Position();
    Frames(10);
    EXPECT_EQ(Position(), stopped);
    EXPECT_FLOAT_EQ(AnimationSpeed(), 0.0f);
    // With no push the model keeps facing the way it walked.
    EXPECT_NEAR(Movement().playerModel->forward().x, 1.0f, 1e-3f);
}

TEST_F(PlayerMovementTest, WhileMovementIsOffADragNeitherMovesNorTurns) {
    MakeCamera(50.0f);
    MakeCharacter();
    Frames(1);
    // Set before the drag begins, so the whole push falls in the time when movement is off.
    Movement().SetCanMove(false);
    const glm::quat facing = Movement().playerModel->rotation();
    Drag({0.8f, 0.6f});
    Frames(20);
    EXPECT_EQ(Position(), glm::vec3(0.0f));
    EXPECT_EQ(Movement().playerModel->rotation(), facing);
    EXPECT_FLOAT_EQ(AnimationSpeed(), 0.0f);
    // The joystick itself reads zero although the pointer is still held away from its start, so
    // other readers of the input see no push either.
    EXPECT_EQ(Joystick().input, glm::vec2(0.0f));
    // Lets go of the ignored drag first, so the movement checked below comes from a new push made
    // after movement is back on.
    Release();
    Movement().SetCanMove(true);
    Drag({0, 1});
    Frames(10);
    EXPECT_GT(Position().z, 0.0f);
}

TEST_F(PlayerMovementTest, PressingTheJoystickClosesTheBankScreenAfterFourTenths) {
    MakeCamera(50.0f);
    MakeCharacter();
    Frames(1);
    hud.inGameUI->OpenBankUI();
    // Switched off by hand so that its return to true can be seen as an effect of the closing.
    Movement().canMove = false;
    ASSERT_TRUE(hud.bankUI->sceneObject().activeInHierarchy());
    script->PointerDown(kScreenMiddle);
    // The two waits lie on either side of the 0.4 s delay: at 0.3 s the screen is still open and
    // movement still off, and at 0.45 s both have changed.
    Seconds(0.3f);
    EXPECT_TRUE(hud.bankUI->sceneObject().activeInHierarchy());
    EXPECT_FALSE(Movement().canMove);
    Seconds(0.15f);
    EXPECT_FALSE(hud.bankUI->sceneObject().activeInHierarchy());
    EXPECT_TRUE(Movement().canMove);
}

TEST_F(PlayerMovementTest, APressWithoutTheBankScreenChangesNothing) {
    MakeCamera(50.0f);
    MakeCharacter();
    Frames(1);
    // Movement starts off here too. A full second, well past the delay, shows that a press turns
    // it back on only as part of closing an open bank screen.
    Movement().canMove = false;
    script->PointerDown(kScreenMiddle);
    Seconds(1.0f);
    EXPECT_FALSE(Movement().canMove);
}

}  // namespace
