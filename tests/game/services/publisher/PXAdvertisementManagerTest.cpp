/*
 * Plays the advertisement manager through start-up, loading, showing and closing of ads, with
 * simulated frames instead of real time. The manager is a singleton, so each start resets it with
 * network settings before init, and Update then moves its timers on. Results come back through
 * events that the fixture records in counters and lists. Timing is checked by looking just before
 * and just after the expected moment. The last test leaves the manager aside and checks which ad
 * settings are accepted.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/resources/AssetError.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "game/services/publisher/AdMediation.h"
#include "game/services/publisher/AdSettings.h"
#include "game/services/publisher/PXAdvertisementManager.h"

namespace {

using namespace PexlyGames::Advertisements;

// The wrapper with its notifications recorded, started with the packaged ad settings.
class PXAdvertisementManagerTest : public ::testing::Test {
protected:
    PXAdvertisementManagerTest() {
        engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
        // The handlers capture this, while the manager and the static events outlive the test. The
        // subscriptions are therefore kept in a member that goes away with the fixture.
        subscriptions.push_back(ads.rewardedAdResultCallback.Subscribe(
            [this](PXRewardedAdResult result) { outcomes.push_back(result); }));
        subscriptions.push_back(
            ads.onInterstitialAdClosedEvent.Subscribe([this] { ++interstitialsClosed; }));
        subscriptions.push_back(PXAdvertisementManager::OnPexlyAdsSdkInitializedEvent.Subscribe(
            [this](const std::string&) { initialized = true; }));
        subscriptions.push_back(PXAdvertisementManager::OnPexlyAdsAdLoadedEvent.Subscribe(
            [this](const std::string&) { bannerLoaded = true; }));
        // The three revenue events share one signature, so they feed one list; a test that counts
        // impressions counts those of every ad format.
        for (auto* event : {&AdMediation::OnRewardedAdRevenuePaidEvent,
                            &AdMediation::OnInterstitialAdRevenuePaidEvent,
                            &AdMediation::OnBannerAdRevenuePaidEvent}) {
            subscriptions.push_back(
                event->Subscribe([this](const AdInfo& info) { impressions.push_back(info); }));
        }
        subscriptions.push_back(AdMediation::OnBannerAdLoadFailedEvent.Subscribe(
            [this](const std::string&, const std::string&) { ++bannerLoadFailures; }));
    }
    // The policy is static and has to be set before Load(), whose result carries it into Reset().
    // Reset() comes before init() because the singleton may still hold the state of an earlier
    // start, in this test or another.
    void Start(std::string_view policy) {
        AdNetworkSettings::policy = std::string(policy);
        ads.Reset(AdNetworkSettings::Load());
        const std::optional<AdSettings> settings = AdSettings::Load();
        ASSERT_TRUE(settings.has_value());
        ads.init(settings->appKey, settings->rewardedId, settings->bannerId, settings->interId,
                 true);
    }
    void RunSeconds(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 0.6 s is 36 updates. A negative time runs no
        // update at all: -0.1 s gives -5.5, which is cut to -5.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            ads.Update(1.0 / 60.0);
        }
    }

    PXAdvertisementManager& ads = PXAdvertisementManager::Instance();
    std::vector<engine::Subscription> subscriptions;
    std::vector<PXRewardedAdResult> outcomes;
    std::vector<AdInfo> impressions;
    int interstitialsClosed = 0;
    int bannerLoadFailures = 0;
    bool initialized = false;
    bool bannerLoaded = false;
};

TEST_F(PXAdvertisementManagerTest, ARewardedVideoEndsInThePolicysOutcomeAfterItsLength) {
    struct Case {
        std::string_view policy;
        PXRewardedAdResult outcome;
        double seconds;  // until the outcome, with the packaged 5 s videos
        size_t impressions;
    };
    // A skipped video ends half way through its 5 s and still pays its impression. With "none"
    // there is no video to show, yet the request is answered with Failed all the same.
    const Case cases[] = {
        {"finish", PXRewardedAdResult::Finished, 5.0, 1},
        {"skip", PXRewardedAdResult::Skipped, 2.5, 1},
        {"fail", PXRewardedAdResult::Failed, 0.0, 0},
        {"none", PXRewardedAdResult::Failed, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.policy);
        // All cases run in one fixture, so what the previous one recorded has to be cleared by
        // hand.
        outcomes.clear();
        impressions.clear();
        Start(c.policy);
        EXPECT_FALSE(ads.isRewardedVideoAvailable());  // not initialised yet
        RunSeconds(0.6);
        EXPECT_EQ(ads.isRewardedVideoAvailable(), c.policy != "none");
        ads.showRewardedVideo();
        // For the cases with 0 s this is a negative time and runs no frame, so the next check sees
        // the state straight after the call to show.
        RunSeconds(c.seconds - 0.1);
        EXPECT_TRUE(outcomes.empty());  // a failure, too, is answered at the next update
        RunSeconds(0.2);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_EQ(outcomes[0], c.outcome);
        // Twice the length of a video, so a second, late outcome would have arrived by then.
        RunSeconds(10.0);
        EXPECT_EQ(outcomes.size(), 1u);  // exactly one outcome
        ASSERT_EQ(impressions.size(), c.impressions);
        if (c.impressions > 0) {
            EXPECT_EQ(impressions[0].networkName, "Meadowlark Exchange");
            EXPECT_GT(impressions[0].revenue, 0.0);
        }
    }
}

TEST_F(PXAdvertisementManagerTest, AnInterstitialIsUpForItsLengthAndNoSecondShowsMeanwhile) {
    Start("finish");
    RunSeconds(0.6);
    ASSERT_TRUE(initialized);
    ASSERT_TRUE(ads.isInterstitialReady());
    ads.showInterstitial();
    EXPECT_EQ(ads.showing(), PXAdvertisementManager::Showing::Interstitial);
    // One ad blocks both formats while it is up, not just its own.
    EXPECT_FALSE(ads.isInterstitialReady());
    EXPECT_FALSE(ads.isRewardedVideoAvailable());
    // Together with the 0.2 s below this brackets the closing: still open after 2.9 s, closed by
    // 3.1 s.
    RunSeconds(2.9);
    EXPECT_EQ(interstitialsClosed, 0);
    RunSeconds(0.2);
    EXPECT_EQ(interstitialsClosed, 1);
    EXPECT_TRUE(ads.isInterstitialReady());
    EXPECT_EQ(impressions.size(), 1u);
}

TEST_F(PXAdvertisementManagerTest, ABannerLoadsAndPaysWhenShownOrFailsToFillWithNoAds) {
    Start("finish");
    ads.loadBanner();
    RunSeconds(0.6);
    EXPECT_TRUE(bannerLoaded);
    ads.showBanner();
    // Showing a banner that is already up must not pay a second impression.
    ads.showBanner();
    EXPECT_TRUE(ads.isBannerShowing());
    EXPECT_EQ(impressions.size(), 1u);
    ads.hideBanner();
    EXPECT_FALSE(ads.isBannerShowing());

    // No event sets this back to false, so without the reset the check after the second start
    // would see the first banner's load.
    bannerLoaded = false;
    Start("none");
    ads.loadBanner();
    RunSeconds(0.6);
    EXPECT_FALSE(bannerLoaded);
    EXPECT_EQ(bannerLoadFailures, 1);
    ads.showBanner();
    EXPECT_FALSE(ads.isBannerShowing());
}

TEST_F(PXAdvertisementManagerTest, FillCanArriveSecondsAfterStartUp) {
    // Builds the settings by hand instead of calling Start(), which always loads the packaged
    // ones.
    AdNetworkSettings settings;
    settings.fill = AdNetworkSettings::Fill::AfterSeconds;
    settings.fillAfterSeconds = 4.0;
    ads.Reset(settings);
    ads.init("key", {"rewarded"}, {"banner"}, {"inter"}, true);
    // 234 frames, or 3.9 s, are just short of the 4 s delay; the 12 frames after it pass it, at
    // 4.1 s.
    RunSeconds(3.9);
    EXPECT_FALSE(ads.isRewardedVideoAvailable());
    RunSeconds(0.2);
    EXPECT_TRUE(ads.isRewardedVideoAvailable());
}

TEST_F(PXAdvertisementManagerTest, TheSdkKeyAndAdUnitIdsAreNeverLogged) {
    // Has to exist before Start() so that messages logged during reset and init are captured too.
    engine::LogCapture capture;
    Start("finish");
    ads.loadBanner();
    RunSeconds(1.0);
    ads.showBanner();
    ads.showRewardedVideo();
    // Longer than the 5 s video, so that messages about its end are included.
    RunSeconds(6.0);
    const std::optional<AdSettings> settings = AdSettings::Load();
    ASSERT_TRUE(settings.has_value());
    for (const std::string& secret :
         {settings->appKey, settings->bannerId[0], settings->interId[0], settings->rewardedId[0]}) {
        EXPECT_EQ(capture.Count(secret), 0);
    }
}

TEST_F(PXAdvertisementManagerTest, AdSettingsOfTheWrongFormAreRejectedWithoutTheirValue) {
    // The accepted form, as the last check shows: a key of 86 characters and unit ids of 16
    // lower-case hexadecimal digits. Each case below breaks it in just one field, so the message
    // can only be about that field.
    const std::string key(86, 'a');
    const std::string unit = "0123456789abcdef";
    struct Case {
        nlohmann::json json;
        std::string_view field;
    };
    const Case cases[] = {
        {{{"appKey", key + "!"}, {"bannerId", {unit}}, {"interId", {unit}}, {"rewardedId", {unit}}},
         "appKey"},
        {{{"appKey", key},
          {"bannerId", {"0123456789ABCDEF"}},
          {"interId", {unit}},
          {"rewardedId", {unit}}},
         "bannerId"},
        {{{"appKey", key}, {"bannerId", {unit}}, {"interId", {unit, unit}}, {"rewardedId", {unit}}},
         "interId"},
    };
    for (const Case& c : cases) {
        try {
            (void)AdSettings::Parse(engine::JsonReader(c.json, "AdSettings.json"));
            // Reached only when Parse() did not throw.
            ADD_FAILURE() << c.field << " accepted";
        } catch (const engine::AssetError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
            // The rejected key is this one with "!" added, so a message quoting it would contain
            // the valid part and be found here.
            EXPECT_EQ(message.find(key), std::string::npos) << message;
            EXPECT_EQ(message.find("ABCDEF"), std::string::npos) << message;
        }
    }
    // Differs from each case above only in the broken field, which shows that the rejections came
    // from that field and not from the rest.
    const nlohmann::json good = {
        {"appKey", key}, {"bannerId", {unit}}, {"interId", {unit}}, {"rewardedId", {unit}}};
    EXPECT_EQ(AdSettings::Parse(engine::JsonReader(good, "AdSettings.json")).appKey, key);
}

}  // namespace
