/*
 * Plays the MovementTest scene through scripted pointer input and measures where the character
 * ends up. The fixture loads the scene into a world, taps once to start the level and keeps the
 * player it finds. Push then holds the joystick while Seconds steps the world by fixed frames, so
 * a script's waits and presses take effect as those frames run. The checks compare distances with
 * speed times time and with the stopping line at the inner wall.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/scenes/RunSummary.h"
#include "game/scenes/SceneCatalog.h"

namespace {

using Main::Scripts::Player;
using Main::Scripts::PlayerMovement;

constexpr float kFrame = 1.0f / 60.0f;
constexpr glm::vec2 kMiddle{562.5f, 1218.0f};
// The inner wall across the yard: its near face, less the character's radius.
constexpr float kWallStop = 5.0f - 0.3f - 0.35f;

// The yard as `cashcrop sim --scene MovementTest` plays it, driven by a script.
class MovementTestSceneTest : public ::testing::Test {
protected:
    // The asset root and the in-memory preferences are set before the scene loads, so that loading
    // finds both in place. PlayerSpeed is static and outlives a test, so each test sets it to 4,
    // the figure the expected distances use.
    MovementTestSceneTest() {
        engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
        engine::Prefs::OpenInMemory();
        PlayerMovement::PlayerSpeed = 4.0f;
        // The world takes ownership of the scripted source; the raw pointer kept here is borrowed
        // and lasts only as long as the world holds that source.
        script = &static_cast<engine::ScriptedInput&>(world.System<engine::InputSystem>().SetSource(
            std::make_unique<engine::ScriptedInput>()));
        Main::Scripts::RegisterScenes(world);
        world.scenes().LoadSceneNow("MovementTest");
        Seconds(0.1f);
        // The first tap starts the level; later presses steer.
        script->PointerDown(kMiddle).WaitFrames(1).PointerUp().WaitFrames(1);
        Seconds(0.1f);
        player = Player::Instance();
    }
    ~MovementTestSceneTest() override { engine::Prefs::Close(); }

    void Seconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.1 s is 6 frames, even if the float division
        // lands just under 6 and plain truncation would give 5.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            world.Step(kFrame);
        }
    }
    // Holds the joystick pushed in `direction` (screen x right, y up) for `seconds`.
    void Push(glm::vec2 direction, float seconds) {
        // The pointer is never lifted here, so the push goes on after this returns until a test
        // queues PointerUp.
        script->PointerDown(kMiddle).WaitFrames(1).PointerMove(kMiddle + direction * 150.0f);
        Seconds(seconds);
    }
    [[nodiscard]] glm::vec3 Position() const { return player->transform().position(); }
    void PlaceAt(glm::vec3 at) {
        player->transform().SetPosition(at);
        Seconds(0.1f);
    }

    engine::World world;
    engine::ScriptedInput* script = nullptr;
    Player* player = nullptr;
};

TEST_F(MovementTestSceneTest, PushingUpTheScreenWalksAwayFromTheCameraAtItsSpeed) {
    ASSERT_NE(player, nullptr);
    const glm::vec3 start = Position();
    Push({0, 1}, 1.0f);
    const glm::vec3 moved = Position() - start;
    // The view looks down at 50 degrees: a push up the screen keeps cos(50) of the speed.
    EXPECT_NEAR(moved.z, 4.0f * std::cos(glm::radians(50.0f)), 0.1f);
    EXPECT_NEAR(moved.x, 0.0f, 1e-3f);
    EXPECT_NEAR(Position().y, 0.0f, 1e-3f);
}

TEST_F(MovementTestSceneTest, PushingRightWalksRightAtFullSpeed) {
    const glm::vec3 start = Position();
    Push({1, 0}, 1.0f);
    EXPECT_NEAR(Position().x - start.x, 4.0f, 0.1f);
    EXPECT_NEAR(Position().z - start.z, 0.0f, 1e-3f);
}

TEST_F(MovementTestSceneTest, AWallStopsTheCharacterAndItSlidesAlong) {
    PlaceAt({-3, 0, 3});
    // At 4 units a second the diagonal gives about 2.83 along x, so 2 s from x = -3 leads to about
    // 2.66, past the 2 checked below. Depth grows by about 1.82 a second, so the wall is met in
    // the first second and the rest is sliding.
    Push({std::sqrt(0.5f), std::sqrt(0.5f)}, 2.0f);
    EXPECT_GT(Position().x, 2.0f);
    EXPECT_NEAR(Position().z, kWallStop, 0.05f);
    EXPECT_LE(Position().z, kWallStop + 1e-3f);
}

TEST_F(MovementTestSceneTest, PushingIntoAWallNeverPassesIt) {
    // Eight seconds at about 2.57 units a second would cover some 20 units, far beyond the wall at
    // 4.35, so the character spends most of the time pressing against it.
    Push({0, 1}, 8.0f);
    EXPECT_LE(Position().z, kWallStop + 1e-3f);
    EXPECT_GT(Position().z, kWallStop - 0.05f);
}

TEST_F(MovementTestSceneTest, ReleasingStopsTheCharacter) {
    Push({1, 0}, 0.5f);
    script->PointerUp();
    // The release needs frames to reach the character, so the resting place is read after these
    // and must then hold exactly for a second.
    Seconds(0.1f);
    const glm::vec3 stopped = Position();
    Seconds(1.0f);
    EXPECT_EQ(Position(), stopped);
}

TEST_F(MovementTestSceneTest, TheRunSummaryGivesThePlayersPlace) {
    Push({1, 0}, 0.5f);
    nlohmann::json summary;
    Main::Scripts::DescribeRun(world, summary);
    const glm::vec3 at = Position();
    EXPECT_EQ(summary["player"]["position"], nlohmann::json::array({at.x, at.y, at.z}));
}

}  // namespace
