/*
 * Checks that the controller gives each chest's player its own clip and speed, stops one without
 * touching the other, and ignores an index that has no player. The fixture sets up two players and
 * two generated clips; the test then calls the controller by chest index, steps the world by hand
 * and reads the players.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiRect.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "game/rewards/VideoPlayerController.h"

namespace {

using Main::Scripts::GamePlay::GiftBox::VideoPlayer::VideoPlayerController;

// The clip lasts one second and yields one shape at whatever moment it is asked, so an empty shape
// list means the player shows nothing.
std::shared_ptr<const engine::VideoClip> Clip(const char* name) {
    return std::make_shared<const engine::VideoClip>(
        name, 1.0f, [](float, std::vector<engine::ClipShape>& out) { out.emplace_back(); });
}

// Two chests, each with its own player, and the two chest clips.
class VideoPlayerControllerTest : public ::testing::Test {
protected:
    VideoPlayerControllerTest() {
        controller.idleClip = Clip("idle");
        controller.openingClip = Clip("opening");
        for (int i = 0; i < 2; ++i) {
            auto& chest = world.CreateObject("Chest");
            chest.AddComponent<engine::UiRect>();
            // The position in this list is the index the controller is called with.
            controller.videoPlayer.emplace_back(chest.AddComponent<engine::VideoPlayer>());
        }
    }
    [[nodiscard]] engine::VideoPlayer& Player(int i) const { return *controller.videoPlayer[i]; }
    [[nodiscard]] bool Shows(int i) const {
        std::vector<engine::ClipShape> shapes;
        Player(i).CurrentShapes(shapes);
        return !shapes.empty();
    }

    // The world must stay declared before the controller, because members are initialised in that
    // order and the controller is created in it.
    engine::World world;
    VideoPlayerController& controller =
        world.CreateObject("Clips").AddComponent<VideoPlayerController>();
};

TEST_F(VideoPlayerControllerTest, EachChestPlaysItsOwnClipAtItsSpeed) {
    controller.SetIdleClip(0);
    controller.SetOpeningClip(1);
    EXPECT_EQ(Player(0).clip, controller.idleClip);
    EXPECT_FLOAT_EQ(Player(0).playbackSpeed, 1.0f);
    EXPECT_EQ(Player(1).clip, controller.openingClip);
    EXPECT_FLOAT_EQ(Player(1).playbackSpeed, 2.0f);
    EXPECT_TRUE(Player(0).playOnAwake);
    // A step of 0.25 seconds gives 0.25 x 1 = 0.25 and 0.25 x 2 = 0.5, both short of the clip's
    // end.
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(Player(0).time(), 0.25f);
    EXPECT_FLOAT_EQ(Player(1).time(), 0.5f);

    controller.SetOpeningClip(0);  // the opening starts from its first moment
    EXPECT_FLOAT_EQ(Player(0).time(), 0.0f);
    controller.StopToClip(1);
    EXPECT_FALSE(Player(1).isPlaying());
    EXPECT_FALSE(Shows(1));
    EXPECT_TRUE(Shows(0));

    // A chest without a player changes nothing.
    controller.SetIdleClip(5);
    // Both sides of the range are tried: 5 lies past the two players, -1 before the first.
    controller.StopToClip(-1);
    EXPECT_TRUE(Player(0).isPlaying());
}

}  // namespace
