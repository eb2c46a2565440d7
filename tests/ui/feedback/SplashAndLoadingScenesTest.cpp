/*
 * Loads the real Splash and Boot scenes into a world and steps it in fixed time steps, so that
 * text, icon sweep and scene changes are checked as game time passes. The fixture points resources
 * at the assets folder, opens an in-memory preferences store and registers the scenes, all before
 * a test loads one. Seconds drives time, while Splash and Progression look the screen up again on
 * each call, so they follow scene changes. The Boot tests go on to the level and check what
 * outlives the splash or loading scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "game/framework/scene/GameManager.h"
#include "game/scenes/SceneCatalog.h"
#include "game/ui/effects/TapFeedbackController.h"
#include "game/ui/haptics/HapticManager.h"
#include "game/ui/loading/LoadingSphereAnimation.h"
#include "game/ui/loading/LoadingSquareAnimation.h"
#include "game/ui/loading/SplashLoadingScreen.h"

namespace {

using Main::Scripts::SplashLoadingScreen;

// A step of 0.01 s divides the half-second text interval into 50 frames, so the checks fall on
// whole frames.
constexpr float kFrame = 0.01f;

// The game's own assets and scene lists.
class SplashAndLoadingScenesTest : public ::testing::Test {
protected:
    SplashAndLoadingScenesTest() {
        engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
        engine::Prefs::OpenInMemory();
        Main::Scripts::RegisterScenes(world);
    }
    ~SplashAndLoadingScenesTest() override { engine::Prefs::Close(); }

    // Adding 0.5 before the cast rounds to the nearest frame. 0.45 s gives 45 steps even when the
    // float quotient lands just under 45.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            world.Step(kFrame);
        }
    }
    [[nodiscard]] SplashLoadingScreen* Splash() const {
        return world.FindObjectOfType<SplashLoadingScreen>();
    }
    // Reads the sweep from the icon's own material. It dereferences the splash unchecked, so a
    // splash must be in the loaded scene.
    [[nodiscard]] float Progression() const {
        return Splash()
            ->gameIconAnimation->sceneObject()
            .GetComponent<engine::UiMaterial>()
            ->GetFloat(SplashLoadingScreen::kProgression);
    }

    engine::World world;
};

TEST_F(SplashAndLoadingScenesTest, TheSplashShowsTheProductAndCyclesItsLoadingText) {
    world.scenes().LoadSceneNow("Splash");
    SplashLoadingScreen* splash = Splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->productNameText->text, "CASH CROP");
    // Starts with the text seen straight after loading; five half seconds then add five more,
    // which makes the six entries compared at the end.
    std::vector<std::string> shown{splash->loadingText->text};
    for (int i = 0; i < 5; ++i) {
        // The first quarter second stops midway between two changes, where the text must still be
        // the last one recorded. The second quarter reaches the next change.
        Seconds(0.25f);
        EXPECT_EQ(splash->loadingText->text, shown.back()) << "changed within half a second";
        Seconds(0.25f);
        shown.push_back(splash->loadingText->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"LOADING.", "LOADING..", "LOADING...", "LOADING",
                                               "LOADING.", "LOADING.."}));
}

TEST_F(SplashAndLoadingScenesTest, TheIconSweepRunsFromOneToThreeThenAcrossAndRound) {
    world.scenes().LoadSceneNow("Splash");
    const float sweep = Splash()->duration;
    EXPECT_EQ(Progression(), 1.0f);
    Seconds(0.45f);
    EXPECT_EQ(Progression(), 1.0f) << "waits half a second first";

    // Each tween starts where the last one was set; the sweep jumps only between them.
    struct Jump {
        // The values in the frame before and the frame after a jump.
        float from;
        float to;
    };
    std::vector<Jump> jumps;
    float low = Progression();
    float high = low;
    // Runs for three waits plus three sweeps, long enough for 1 to 3, then -0.5 to 0.5, then 1 to
    // 3 again, with the jump that follows each.
    for (float last = Progression(), t = 0.0f; t < 3.0f * (0.5f + sweep); t += kFrame) {
        world.Step(kFrame);
        const float now = Progression();
        // The smallest real jump is from 0.5 to 1, a change of 0.5, so a limit of 0.4 catches it
        // while the small steps of a running tween stay below.
        if (std::abs(now - last) > 0.4f) {
            jumps.push_back({last, now});
        }
        // The extremes over the whole run show that no tween goes past its ends, which the jump
        // list alone would not reveal.
        low = std::min(low, now);
        high = std::max(high, now);
        last = now;
    }
    ASSERT_EQ(jumps.size(), 3u);
    EXPECT_FLOAT_EQ(jumps[0].from, 3.0f);
    EXPECT_FLOAT_EQ(jumps[0].to, -0.5f);
    EXPECT_FLOAT_EQ(jumps[1].from, 0.5f);
    EXPECT_FLOAT_EQ(jumps[1].to, 1.0f);
    EXPECT_FLOAT_EQ(jumps[2].from, 3.0f);
    EXPECT_FLOAT_EQ(jumps[2].to, -0.5f);
    EXPECT_FLOAT_EQ(low, -0.5f);
    EXPECT_FLOAT_EQ(high, 3.0f);
}

TEST_F(SplashAndLoadingScenesTest, BootShowsTheSplashThenTheLevelKeepingLoaderAndHaptics) {
    world.scenes().LoadSceneNow("Boot");
    Seconds(1.0f);
    ASSERT_NE(Splash(), nullptr);
    EXPECT_EQ(Splash()->productNameText->text, "CASH CROP");
    EXPECT_NE(world.FindObjectOfType<Tavo::Corrin::UI::TapFeedback::TapFeedbackController>(),
              nullptr);
    // Up to 3 s more while no ad manager reports ready.
    Seconds(4.5f);
    // The store starts empty, so no saved level is there to choose another scene.
    EXPECT_EQ(world.scenes().activeScene().name(), "Tutorial1");
    EXPECT_EQ(Splash(), nullptr);
    // Both objects are looked up after the splash has gone, which shows that they outlast the
    // change of scene.
    EXPECT_NE(Tavo::Corrin::SceneManagement::GameManager::Instance(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Tavo::Corrin::Haptic::HapticManager>(), nullptr);
}

TEST_F(SplashAndLoadingScenesTest, ALevelLoadedBehindTheLoadingSceneShowsItUntilItIsIn) {
    world.scenes().LoadSceneNow("Boot");
    auto* loader = Tavo::Corrin::SceneManagement::GameManager::Instance();
    ASSERT_NE(loader, nullptr);
    loader->LoadCurrentLevelScene(true);
    bool sawLoading = false;
    // Stops as soon as the level is active, and after 100 frames, or 1 s, at the latest, so a load
    // that never ends fails instead of hanging.
    for (int i = 0; i < 100 && world.scenes().activeScene().name() != "Tutorial1"; ++i) {
        world.Step(kFrame);
        // Latches once both animations exist in the same frame, because they are gone again by the
        // time the result is checked.
        sawLoading =
            sawLoading || (world.FindObjectOfType<Tavo::Corrin::UI::LoadingSphereAnimation>() &&
                           world.FindObjectOfType<Main::Scripts::LoadingSquareAnimation>());
    }
    EXPECT_TRUE(sawLoading);
    Seconds(0.1f);
    EXPECT_EQ(world.scenes().activeScene().name(), "Tutorial1");
    EXPECT_EQ(world.FindObjectOfType<Main::Scripts::LoadingSquareAnimation>(), nullptr);
}

}  // namespace
