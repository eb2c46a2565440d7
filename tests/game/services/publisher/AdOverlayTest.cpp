/*
 * Checks that the overlay mirrors the simulated ad network: the fullscreen screen with its title
 * and countdown, the close button, and the banner strip. Each step ticks the network and then the
 * world, so the overlay follows the network's state frame by frame. Closing works the other way,
 * from the button into the network.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/publisher/AdOverlay.h"
#include "game/services/publisher/PXAdvertisementManager.h"

namespace {

using namespace PexlyGames::Advertisements;

// The overlay over a world whose frames advance the ad network, as the window's do.
class AdOverlayTest : public ::testing::Test {
protected:
    AdOverlayTest() : overlay(AdOverlay::Build(world)) {
        // The manager is a singleton, so Reset clears what the previous test left before init
        // runs.
        ads.Reset(AdNetworkSettings{});
        ads.init("key", {"rewarded"}, {"banner"}, {"inter"}, true);
        outcome = ads.rewardedAdResultCallback.Subscribe(
            [this](PXRewardedAdResult result) { outcomes.push_back(result); });
        Seconds(1.0);
    }
    void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame; a product just below 306 for 5.1 s would
        // otherwise lose one.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            ads.Update(1.0 / 60.0);
            world.Step(1.0f / 60.0f);
        }
    }

    // Must stay ahead of overlay, which the constructor builds from it.
    engine::World world;
    AdOverlay& overlay;
    PXAdvertisementManager& ads = PXAdvertisementManager::Instance();
    engine::Subscription outcome;
    std::vector<PXRewardedAdResult> outcomes;
};

TEST_F(AdOverlayTest, ARewardedVideoShowsItsCountdownAndClosingItEarlySkipsIt) {
    EXPECT_FALSE(overlay.screen->activeSelf());
    ads.showRewardedVideo();
    Seconds(1.5);
    ASSERT_TRUE(overlay.screen->activeSelf());
    EXPECT_EQ(overlay.title->text, "Rewarded video");
    // About 3.5 s are left, shown in whole seconds.
    EXPECT_EQ(overlay.countdown->text, "4");

    overlay.closeButton->onClick.Raise();
    // The outcome arrives within the click, with no frame in between.
    EXPECT_EQ(outcomes, std::vector{PXRewardedAdResult::Skipped});
    // Outlasts the video, so a late Finished would show up as a second outcome.
    Seconds(10.0);
    EXPECT_FALSE(overlay.screen->activeSelf());
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(AdOverlayTest, AVideoWatchedToItsEndFinishesAndTheOverlayGoes) {
    ads.showRewardedVideo();
    Seconds(5.1);
    EXPECT_EQ(outcomes, std::vector{PXRewardedAdResult::Finished});
    Seconds(0.1);
    EXPECT_FALSE(overlay.screen->activeSelf());
}

TEST_F(AdOverlayTest, ClosingAnInterstitialClosesIt) {
    int closed = 0;
    // Declared after the counter it refers to, so it is destroyed first.
    auto subscription = ads.onInterstitialAdClosedEvent.Subscribe([&closed] { ++closed; });
    ads.showInterstitial();
    Seconds(0.5);
    ASSERT_TRUE(overlay.screen->activeSelf());
    EXPECT_EQ(overlay.title->text, "Advertisement");
    overlay.closeButton->onClick.Raise();
    EXPECT_EQ(closed, 1);
    Seconds(5.0);
    EXPECT_EQ(closed, 1);
}

TEST_F(AdOverlayTest, TheBannerStripFollowsTheNetworksBannerAndStaysUnderAFullscreenAd) {
    EXPECT_FALSE(overlay.banner->activeSelf()) << "nothing is drawn before a banner loads";
    ads.loadBanner();
    Seconds(0.1);
    ads.showBanner();
    Seconds(0.1);
    EXPECT_TRUE(overlay.banner->activeSelf());
    ads.showRewardedVideo();
    Seconds(0.5);
    EXPECT_TRUE(overlay.screen->activeSelf());
    EXPECT_TRUE(overlay.banner->activeSelf());
    ads.hideBanner();
    Seconds(0.1);
    EXPECT_FALSE(overlay.banner->activeSelf());
}

}  // namespace
