/*
 * Checks the playback clock of a video player by looking at what it draws. The clip's single bar
 * is as wide as the fraction of the clip that has passed, so reading the bar's width reads the
 * moment shown. The fixture starts a one second clip by activating its object, and tests then step
 * the world in fixed frames and pause, stop or re-enable the player. A separate test checks how a
 * clip made of still frames picks its frame.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiRect.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A clip whose one shape grows from the left edge with the time, so the shape tells the moment.
std::shared_ptr<const VideoClip> GrowingBar(float length) {
    // `length` is copied into the drawing function, which outlives this call. It must not be zero,
    // as the width divides by it.
    return std::make_shared<const VideoClip>(
        "bar", length, [length](float time, std::vector<ClipShape>& out) {
            out.push_back({.min = {0.0f, 0.0f}, .max = {time / length, 1.0f}});
        });
}

class VideoPlayerTest : public ::testing::Test {
protected:
    // Built inactive, as a scene holds its players until their panel is shown.
    VideoPlayerTest() {
        object.SetActive(false);
        object.AddComponent<UiRect>();
        player = &object.AddComponent<VideoPlayer>();
        player->clip = GrowingBar(1.0f);
        // Clip and subscription are in place before the activation below starts the playback.
        ended_ = player->loopPointReached.Subscribe([this](VideoPlayer&) { ++ends; });
        object.SetActive(true);  // plays on awake
    }

    void RunSeconds(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame count. Without it a quotient just
        // under 15 would be cut to 14.
        for (int frames = static_cast<int>(seconds / kFrame + 0.5f); frames > 0; --frames) {
            world.Step(kFrame);
        }
    }
    // Returns -1 when nothing is drawn, which keeps that apart from a bar of width 0 at the very
    // start.
    [[nodiscard]] float ShownWidth() const {
        std::vector<ClipShape> shapes;
        player->CurrentShapes(shapes);
        return shapes.empty() ? -1.0f : shapes.front().max.x;
    }

    World world;
    // Must stay below `world`, which creates it during member initialisation.
    SceneObject& object = world.CreateObject("Clip");
    VideoPlayer* player = nullptr;
    int ends = 0;

private:
    Subscription ended_;
};

TEST_F(VideoPlayerTest, PlaysAtItsSpeedAndLoops) {
    player->playbackSpeed = 2.0f;
    ASSERT_TRUE(player->isPlaying());
    RunSeconds(0.25f);
    // One frame at double speed moves the clip by 2 / 60, about 0.033, so the tolerance allows for
    // one frame.
    EXPECT_NEAR(ShownWidth(), 0.5f, 0.04f);
    // In total 0.75 s at double speed is 1.5 s of clip: one end passed, and about 0.5 into the
    // second round.
    RunSeconds(0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_LT(player->time(), 0.6f);
}

TEST_F(VideoPlayerTest, AClipThatDoesNotLoopHoldsItsLastMoment) {
    player->isLooping = false;
    RunSeconds(1.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FLOAT_EQ(ShownWidth(), 1.0f);
}

TEST_F(VideoPlayerTest, PauseKeepsTheMomentAndStopShowsNothing) {
    RunSeconds(0.5f);
    player->Pause();
    const float paused = ShownWidth();
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(ShownWidth(), paused);
    player->Stop();
    EXPECT_FLOAT_EQ(ShownWidth(), -1.0f);
    player->Play();
    EXPECT_FLOAT_EQ(ShownWidth(), 0.0f);  // from the start again

    RunSeconds(0.5f);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FLOAT_EQ(player->time(), 0.0f);  // enabling again starts over
    EXPECT_TRUE(player->isPlaying());
}

TEST(VideoClipTest, StillFramesFollowTheirRate) {
    std::vector<std::vector<ClipShape>> frames(4);
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i].push_back({.color = glm::vec4(static_cast<float>(i))});
    }
    const VideoClip clip = VideoClip::FromFrames("count", 8.0f, frames);
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
    const struct {
        // The frame is time * rate rounded down and held within 0..3: 0.3 * 8 = 2.4 gives frame 2,
        // while 0.5 * 8 = 4 is past the last frame and gives 3.
        float time;
        float frame;
    } cases[] = {{0.0f, 0}, {0.124f, 0}, {0.126f, 1}, {0.3f, 2}, {0.5f, 3}, {9.0f, 3}, {-1.0f, 0}};
    for (const auto& c : cases) {
        std::vector<ClipShape> out;
        clip.DrawAt(c.time, out);
        ASSERT_EQ(out.size(), 1u) << c.time;
        EXPECT_FLOAT_EQ(out[0].color.r, c.frame) << c.time;
    }
}

}  // namespace
}  // namespace engine
