/*
 * Runs the rewarded video manager against a simulated ad network inside a small HUD scene and
 * checks what the player, the listeners, the analytics file and the log get from it. AdScene
 * builds that scene, holds the analytics client back or lets it report ready, and records
 * outcomes, shows, ends and journey signals, which the tests compare after letting scene time
 * pass. Much of the state is static and outlives a fixture, so the AdScene destructor puts a
 * number of those flags back. A test calls Start before it reads ads or State(), with the
 * exception of the banner utility test, which loads the bare scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/rewards/GiftBoxTimeControl.h"
#include "game/scenes/AdManagerPrefab.h"
#include "game/services/BannerCanvas.h"
#include "game/services/CreateBannerUtil.h"
#include "game/services/RwManager.h"
#include "game/services/publisher/AdSettings.h"
#include "game/services/publisher/AnalyticsLog.h"
#include "game/services/publisher/AnalyticsSink.h"
#include "game/services/publisher/PXAdvertisementManager.h"
#include "game/services/publisher/PublisherServices.h"
#include "game/services/publisher/VorellUI.h"
#include "game/ui/haptics/HapticManager.h"
#include "support/TempDir.h"
#include "ui/hud/HudScene.h"

namespace {

using Main::Scripts::RwManager;
using Callback = RwManager::RwCallback;
using Main::Scripts::GamePlay::GiftBox::GiftBoxTimeControl;
using PexlyGames::Advertisements::AdNetworkSettings;
using PexlyGames::Advertisements::PXAdvertisementManager;
using Tavo::Corrin::Haptic::HapticManager;

// The ad manager in a small level scene with a character and the HUD, over the simulated
// network ticked by the scene's real time, with the analytics file in a scratch folder.
// Everything the manager tells its listeners is recorded.
class AdScene {
public:
    // The ready flag is cleared up front because it is static: a true left over from an earlier
    // test would let the manager start its network before Start has attached the listeners.
    AdScene() {
        engine::Resources::SetRoot(CASHCROP_ASSETS_DIR);
        VorellSDK::VorellUI::isSDKReady = false;
        Publisher::AnalyticsSink::SetShared(Publisher::AnalyticsSink::Open(data.Path()));
    }
    // This body runs before the members are destroyed, so the shared sink is detached while its
    // folder still exists. The flags set here are static; without the resets a pause or a freeze
    // from one test would be the starting point of the next.
    ~AdScene() {
        Publisher::AnalyticsSink::SetShared(nullptr);
        AdNetworkSettings::policy.clear();
        VorellSDK::VorellUI::isSDKReady = false;
        RwManager::isRwWatching = false;
        RwManager::PauseGameOnAds = true;
        GiftBoxTimeControl::FreezeTime = false;
        HapticManager::canHaptic = true;
    }
    AdScene(const AdScene&) = delete;
    AdScene& operator=(const AdScene&) = delete;

    // Builds the scene and starts the network with `policy` and `tweak`; `ready`: the
    // analytics client reports itself ready, and the manager's network has started.
    void Start(const std::string& policy, bool ready = true,
               const std::function<void(AdNetworkSettings&)>& tweak = {}) {
        // The callback creates the manager in the scene's world and stores its address in ads,
        // which every subscription below dereferences. Loading therefore has to come first.
        scene.Load(
            [this] { ads = &Main::Scripts::AddRwManager(scene.world.CreateObject("Services")); });
        // The policy is static and has to be in place before the network starts, or the network
        // would run under the previous value.
        AdNetworkSettings::policy = policy;
        Publisher::StartAdNetwork(scene.world);
        if (tweak) {
            // This is a copy of the settings in use. The tweak changes what it cares about, the
            // other values stay as they were, and Reset hands the result back to the network.
            AdNetworkSettings settings = PXAdvertisementManager::Instance().settings();
            tweak(settings);
            PXAdvertisementManager::Instance().Reset(settings);
        }
        // Listeners are attached before the ready flag goes up and before time runs, so callbacks
        // raised while the manager starts are recorded too. The handles stay in the vector for the
        // fixture's life.
        subscriptions.push_back(ads->OnRewardedAdResultCallback.Subscribe(
            [this](Callback result, const std::string& type) {
                outcomes.emplace_back(result, type);
            }));
        subscriptions.push_back(ads->OnAdsShow.Subscribe([this] { ++shows; }));
        subscriptions.push_back(ads->OnAdsEnd.Subscribe([this] { ++ends; }));
        subscriptions.push_back(
            ads->journey.StartNextJourney.Subscribe([this] { ++journeysStarted; }));
        subscriptions.push_back(
            ads->journey.SkipJourney.Subscribe([this](float ratio) { skips.push_back(ratio); }));
        // Raised after the listeners are in place. With ready false the scene gets no time here,
        // and the test decides when start-up may happen.
        VorellSDK::VorellUI::isSDKReady = ready;
        if (ready) {
            scene.Seconds(1.5f);
            // An ASSERT leaves the function it stands in and not the test. If it fails, the caller
            // carries on with eventsAtStart_ still 0.
            ASSERT_TRUE(ads->IsInitialized());
        }
        // Marks where start-up ends in the analytics log, so Events() can leave out what the
        // manager sent while starting.
        eventsAtStart_ = AllEvents().size();
    }

    // What an ad does to the game, as the player meets it.
    struct GameState {
        float timeScale;
        bool freezeTime;
        bool haptics;
        bool canMove;
        // Contacts are on, or come back at the next touch.
        bool contacts;
        // Compares memberwise, with the time scale as an exact float. A pause to anything but the
        // same 0.1f as in kPausedForAd counts as a difference.
        friend bool operator==(const GameState&, const GameState&) = default;
    };
    // Gathers static flags and scene components into one value, so the scene must be loaded before
    // this is called.
    [[nodiscard]] GameState State() const {
        return {engine::Time::timeScale(), GiftBoxTimeControl::FreezeTime, HapticManager::canHaptic,
                scene.movement->canMove,
                scene.contacts->canTrigger || scene.contacts->canTriggerClickable};
    }

    // The names of the analytics events sent so far, from the end of Start on.
    [[nodiscard]] std::vector<std::string> Events() const {
        // Cuts the names counted by Start off the front. With three events at start-up and four
        // now, one name is left. This relies on the log listing its events in the order they were
        // sent.
        std::vector<std::string> names = AllEvents();
        names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(eventsAtStart_));
        return names;
    }

    // Declared first and so destroyed last: the folder outlives the scene and the subscriptions.
    // For the same reason the subscriptions go before the scene that holds the manager.
    const test::TempDir data;
    test::HudScene scene;
    RwManager* ads = nullptr;
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::pair<Callback, std::string>> outcomes;
    std::vector<float> skips;
    int shows = 0;
    int ends = 0;
    int journeysStarted = 0;

private:
    [[nodiscard]] std::vector<std::string> AllEvents() const {
        // Flushing first gets events the sink may still hold into the file; otherwise the read
        // below could miss the newest ones.
        Publisher::AnalyticsSink::Shared()->Flush();
        std::vector<std::string> names;
        for (const auto& event : Publisher::AnalyticsLog::Read(data.Path()).events) {
            names.push_back(event["name"]);
        }
        return names;
    }

    size_t eventsAtStart_ = 0;
};

using Outcomes = std::vector<std::pair<Callback, std::string>>;
// The values follow the field order of GameState. The second one, freezeTime, runs against the
// others: true there means stopped, while true in the last three means working.
constexpr AdScene::GameState kPlaying{1.0f, false, true, true, true};
constexpr AdScene::GameState kPausedForAd{0.1f, true, false, false, false};

TEST(RwManagerTest, EveryRewardedRequestEndsInOneOutcomeWithItsTypeAndTheGameAsBefore) {
    struct Case {
        const char* name;
        std::string policy;
        bool adFree;
        bool exists;                               // isRewardExist
        // Tells an answer given inside the call from one that arrives through the network's ticks,
        // which callers of ShowRewarded have to be ready for.
        bool answeredAtOnce;                       // the outcome came before ShowRewarded returned
        // Left empty where no state during an ad is checked.
        std::optional<AdScene::GameState> during;  // half a second into the request
        Callback result;
        std::vector<std::string> events;
        int shows;
        int ends;
    };
    // Shows and ends don't have to pair up. With no video available the end is raised once without
    // a show, while an ad-free game raises neither and still reports Finished. The cases answered
    // at once also send no analytics event.
    const std::vector<Case> cases = {
        {"finished",
         "finish",
         false,
         true,
         false,
         kPausedForAd,
         Callback::Finished,
         {"rw_watched_BankInterest"},
         1,
         1},
        {"skipped",
         "skip",
         false,
         true,
         false,
         kPausedForAd,
         Callback::Failed,
         {"rw_failed_BankInterest"},
         1,
         1},
        {"failed",
         "fail",
         false,
         true,
         false,
         std::nullopt,
         Callback::Failed,
         {"rw_failed_BankInterest"},
         1,
         1},
        {"not available", "none", false, false, true, std::nullopt, Callback::Failed, {}, 0, 1},
        {"ad-free", "finish", true, true, true, std::nullopt, Callback::Finished, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdScene fixture;
        fixture.Start(c.policy);
        RwManager& ads = *fixture.ads;
        // Debug ads mode switched off is what makes the game ad-free, hence the negation. It is
        // set after Start, so start-up is called the same way in every case.
        RwManager::SetIsDebugAdsModeEnable(!c.adFree);

        // Starts as the opposite of the expected value, so a ShowRewarded that left the argument
        // untouched would fail the check.
        bool exists = !c.exists;
        ads.ShowRewarded("BankInterest", exists);
        EXPECT_EQ(exists, c.exists);
        // No time has passed since the call, so an outcome found here was delivered from within
        // ShowRewarded.
        EXPECT_EQ(fixture.outcomes.size(), c.answeredAtOnce ? 1u : 0u);
        if (c.during) {
            fixture.scene.Seconds(0.5f);
            EXPECT_EQ(fixture.State(), *c.during);
            EXPECT_TRUE(RwManager::IsRwWatching());
            EXPECT_EQ(ads.lastTriggeredRewardType, "BankInterest");
        }
        // Long enough for the video to run out. Comparing the whole list afterwards also catches a
        // second outcome for the same request.
        fixture.scene.Seconds(6.0f);

        EXPECT_EQ(fixture.outcomes, (Outcomes{{c.result, "BankInterest"}}));
        EXPECT_EQ(fixture.Events(), c.events);
        EXPECT_EQ(fixture.shows, c.shows);
        EXPECT_EQ(fixture.ends, c.ends);
        EXPECT_EQ(fixture.State(), kPlaying);
        EXPECT_FALSE(RwManager::IsRwWatching());
        // The type is kept until the outcome has been passed on and then cleared, so a later
        // outcome can't carry the type of an old request.
        EXPECT_TRUE(ads.lastTriggeredRewardType.empty());
    }
}

TEST(RwManagerTest, AfterAnAdTheTimeScaleIsExactlyOneWhateverItWasOrWhetherItDropped) {
    struct Case {
        bool pauseGameOnAds;
        float before;
        float during;
    };
    // The pause sets a fixed value and doesn't scale the old one: from 0.5 it goes to 0.1, not
    // 0.05. With pausing off, 0.5 stays during the video but still becomes 1.0 afterwards, so the
    // earlier scale is not restored.
    for (const Case& c : {Case{true, 1.0f, 0.1f}, Case{false, 1.0f, 1.0f}, Case{true, 0.5f, 0.1f},
                          Case{false, 0.5f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << c.pauseGameOnAds << " from " << c.before);
        AdScene fixture;
        fixture.Start("finish");
        // The flag and the starting scale are set after start-up and before the request, so they
        // are what the ad finds when it begins.
        RwManager::PauseGameOnAds = c.pauseGameOnAds;
        engine::Time::SetTimeScale(c.before);
        bool exists = false;
        fixture.ads->ShowRewarded("Helper", exists);
        fixture.scene.Seconds(0.2f);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.during);
        // Movement, haptics and the gift box countdowns stop even at full speed.
        EXPECT_TRUE(GiftBoxTimeControl::FreezeTime);
        EXPECT_FALSE(fixture.scene.movement->canMove);
        EXPECT_FALSE(HapticManager::canHaptic);
        // The network is ticked by real time, so six seconds are enough for the video even while
        // the game runs at a tenth of its speed.
        fixture.scene.Seconds(6.0f);
        ASSERT_EQ(fixture.outcomes.size(), 1u);
        // EXPECT_EQ on purpose: the scale has to be set to 1.0 itself, and a value that is merely
        // close, such as one got by multiplying back, would not pass.
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FALSE(GiftBoxTimeControl::FreezeTime);
    }
}

TEST(RwManagerTest, ASecondRequestBeforeTheOutcomeOverwritesTheRewardType) {
    AdScene fixture;
    // A failing network lets the second request through before the first one's outcome.
    fixture.Start("fail");
    bool exists = false;
    fixture.ads->ShowRewarded("hover_reward_id", exists);
    EXPECT_EQ(fixture.ads->lastTriggeredRewardType, "hover_reward_id");
    fixture.ads->ShowRewarded("magnet_reward_id", exists);
    EXPECT_EQ(fixture.ads->lastTriggeredRewardType, "magnet_reward_id");
    fixture.scene.Seconds(1.0f);
    // Two requests lead to a single outcome, and it carries the later type. Nothing reports
    // hover_reward_id, so whoever waits for that type gets no answer.
    EXPECT_EQ(fixture.outcomes, (Outcomes{{Callback::Failed, "magnet_reward_id"}}));
    EXPECT_TRUE(fixture.ads->lastTriggeredRewardType.empty());
}

TEST(RwManagerTest, AnInterstitialResumesTwiceInEitherOrderAndStartsTheNextJourney) {
    // It closes before the three-second resume, or after it.
    for (const double length : {1.0, 5.0}) {
        SCOPED_TRACE(length);
        AdScene fixture;
        // Only the length of the interstitial differs between the two runs. It is captured by
        // value, so the function doesn't depend on the loop variable.
        fixture.Start("finish", true, [length](AdNetworkSettings& settings) {
            settings.interstitialSeconds = length;
        });
        // Created after Start so that start-up messages stay out of the exact comparison of log
        // lines below.
        engine::LogCapture log;
        fixture.ads->ShowInterstitial();
        fixture.scene.Seconds(0.5f);
        EXPECT_EQ(fixture.State(), kPausedForAd);
        EXPECT_EQ(fixture.shows, 1);
        // Together with the half second above this makes 6.5 s, which is past both the
        // three-second resume and the longer ad's close at 5 s.
        fixture.scene.Seconds(6.0f);
        // One end comes from the close and one from the timed resume. At a length of 1.0 the close
        // is first, at 5.0 the resume is. Listeners of OnAdsEnd therefore have to cope with being
        // called twice for one ad.
        EXPECT_EQ(fixture.ends, 2);
        EXPECT_EQ(fixture.State(), kPlaying);
        // The journey is started once although the game resumes twice; a second start would count
        // a journey that was not played.
        EXPECT_EQ(fixture.journeysStarted, 1);
        EXPECT_EQ(fixture.Events(), std::vector<std::string>{"onInterstitialAdClosedEvent"});
        EXPECT_EQ(log.Texts(), (std::vector<std::string>{"-----> Trying Show Inter",
                                                         "-----> Show Inter", "InterClosed"}));
    }
}

TEST(RwManagerTest, AnInterstitialThatIsNotAllowedOrNotReadyLeavesTheGamePlaying) {
    struct Case {
        const char* name;
        std::string policy;
        bool interBanner;
        bool debugAds;
        std::vector<std::string> log;
        std::vector<float> skips;
    };
    // A network with nothing ready asks the journey to skip ahead by 0.75. The two switches stop
    // the request earlier: no log line is written and no skip is sent.
    const std::vector<Case> cases = {
        {"not ready", "none", true, true, {"-----> Trying Show Inter", "Inter Not Ready"}, {0.75f}},
        {"switched off", "finish", false, true, {}, {}},
        {"ad-free", "finish", true, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdScene fixture;
        fixture.Start(c.policy);
        // Both switches are set once the network is up, so in the last two cases it is the switch
        // that holds the ad back and not a network that has yet to start.
        RwManager::SetIsInterBannerActive(c.interBanner);
        RwManager::SetIsDebugAdsModeEnable(c.debugAds);
        engine::LogCapture log;
        fixture.ads->TestInter();
        fixture.scene.Seconds(4.0f);
        EXPECT_EQ(log.Texts(), c.log);
        EXPECT_EQ(fixture.skips, c.skips);
        EXPECT_EQ(fixture.shows, 0);
        EXPECT_EQ(fixture.State(), kPlaying);
        EXPECT_EQ(PXAdvertisementManager::Instance().showing(),
                  PXAdvertisementManager::Showing::Nothing);
    }
}

TEST(RwManagerTest, TheManagerStartsTheNetworkOnlyOnceTheAnalyticsClientIsReady) {
    AdScene fixture;
    fixture.Start("finish", false);
    // Longer than the 1.5 s that are enough when the client is ready, so the missing flag is what
    // keeps the network from starting.
    fixture.scene.Seconds(2.0f);
    EXPECT_FALSE(fixture.ads->IsInitialized());
    // Preset to true so that the false expected below must have been written by the call.
    bool exists = true;
    fixture.ads->ShowRewarded("BonusCash", exists);
    EXPECT_FALSE(exists) << "a request before start-up is answered by the network: no video";

    // Capturing begins before the flag goes up, so the log holds the whole start of the network,
    // including the moment the key and the ad unit ids are handed over.
    engine::LogCapture log;
    VorellSDK::VorellUI::isSDKReady = true;
    fixture.scene.Seconds(1.5f);
    EXPECT_TRUE(fixture.ads->IsInitialized());
    EXPECT_TRUE(log.Contains("---> SDK Init"));
    const auto settings = PexlyGames::Advertisements::AdSettings::Load();
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(fixture.ads->appKey, settings->appKey);
    // The key and the ad unit ids must stay out of the log. They are read from the settings, so
    // the test doesn't have to spell them out.
    for (const std::string& secret :
         {settings->appKey, settings->bannerId[0], settings->interId[0], settings->rewardedId[0]}) {
        EXPECT_EQ(log.Count(secret), 0);
    }
}

TEST(RwManagerTest, LoadFailuresAreLoggedByFormatWithoutTheirAdUnitIds) {
    AdScene fixture;
    // Has to exist before Start, because the loads are requested and fail while the network
    // starts.
    engine::LogCapture log;
    fixture.Start("none");
    for (const char* line :
         {"Interstitial Ad Load Failed", "Rewarded Ad Load Failed", "Banner Ad Load Failed"}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
    // One for each of the three formats above.
    EXPECT_EQ(log.Count("Error Info No fill"), 3);
    EXPECT_FALSE(fixture.ads->isBannerLoaded);
    const auto settings = PexlyGames::Advertisements::AdSettings::Load();
    ASSERT_TRUE(settings.has_value());
    for (const std::string& unit :
         {settings->bannerId[0], settings->interId[0], settings->rewardedId[0]}) {
        EXPECT_EQ(log.Count(unit), 0);
    }
}

TEST(RwManagerTest, TheBannerShowsOnItsBackdropAndTheHudMakesRoomInBothOrientations) {
    // Portrait and landscape screens, in pixels.
    for (const glm::ivec2 screen : {glm::ivec2(1125, 2436), glm::ivec2(2436, 1125)}) {
        SCOPED_TRACE(screen.x);
        AdScene fixture;
        // Set before Start so that the scene and the banner are laid out for this screen from the
        // beginning.
        fixture.scene.world.System<engine::InputSystem>().SetScreenSize(screen.x, screen.y);
        fixture.Start("finish");
        RwManager& ads = *fixture.ads;
        ASSERT_TRUE(ads.isBannerLoaded);
        ASSERT_TRUE(ads.bannerCanvas);
        EXPECT_TRUE(PXAdvertisementManager::Instance().isBannerShowing());
        EXPECT_TRUE(ads.IsBannerShown());
        // Gives the layout a frame to take the banner into account before the rectangles are read.
        fixture.scene.Frames(1);

        // Interface units scale with the screen height in both orientations. At 2436 pixels one
        // unit is one pixel; at 1125 it is about 0.46, so a strip of 100 units would be some 46
        // pixels high.
        const float pixelsPerUnit = static_cast<float>(screen.y) / 2436.0f;
        const auto* strip = ads.bannerCanvas->GetComponentInChildren<engine::Image>();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->sceneObject().name(), "BannerImage");
        const engine::Rect stripRect =
            strip->sceneObject().GetComponent<engine::UiRect>()->ScreenRect();
        // Screen y grows upwards from the bottom edge: the strip starts at 0, and its top is where
        // the joystick's area has to begin.
        EXPECT_NEAR(stripRect.min.y, 0.0f, 0.5f);
        EXPECT_NEAR(stripRect.max().y, Main::Scripts::BannerCanvas::kHeight * pixelsPerUnit, 0.5f);
        // The joystick's area, and with it every widget anchored to the bottom, starts above
        // the strip.
        const engine::Transform& joystick = fixture.scene.inGameUI().floatingJoystick->transform();
        const auto* area = joystick.sceneObject().GetComponent<engine::UiRect>();
        EXPECT_NEAR(area->ScreenRect().min.y, stripRect.max().y, 0.5f);
        EXPECT_NEAR(area->ScreenRect().max().y, static_cast<float>(screen.y), 0.5f);

        // Turning the banner off has to reach three places: the network's banner, the backdrop,
        // and the room the HUD left for them.
        ads.SetBannerActive(false);
        fixture.scene.Frames(1);
        EXPECT_FALSE(PXAdvertisementManager::Instance().isBannerShowing());
        EXPECT_FALSE(ads.bannerCanvas->activeSelf());
        EXPECT_NEAR(area->ScreenRect().min.y, 0.0f, 0.5f) << "the room goes with the banner";
    }
}

TEST(RwManagerTest, TheHudMakesRoomForABannerOnlyOnceTheFingerIsOffTheJoystick) {
    AdScene fixture;
    // The client is held back so that the finger is down before any banner can appear.
    fixture.Start("finish", false);
    const auto* area =
        fixture.scene.inGameUI().floatingJoystick->sceneObject().GetComponent<engine::UiRect>();
    // Half of 1125 by 2436, the middle of the portrait screen.
    fixture.scene.script->PointerDown({562.5f, 1218.0f});
    fixture.scene.Frames(1);
    // Taken a frame after the press, once the ring has had time to move under the finger. It is
    // the reference for the check that the banner doesn't shift it.
    const engine::Rect ring = fixture.scene.inGameUI().floatingJoystick->background->ScreenRect();
    VorellSDK::VorellUI::isSDKReady = true;
    fixture.scene.Seconds(1.5f);
    ASSERT_TRUE(fixture.ads->IsBannerShown());
    // The banner is already shown, but the area still reaches down to 0: moving it now would pull
    // the joystick away from a finger in the middle of a drag.
    EXPECT_NEAR(area->ScreenRect().min.y, 0.0f, 0.5f);
    EXPECT_EQ(fixture.scene.inGameUI().floatingJoystick->background->ScreenRect(), ring)
        << "the ring stays under the finger";
    fixture.scene.script->PointerUp();
    fixture.scene.Frames(2);
    // No pixel scale is applied here, as one unit is one pixel on this screen.
    EXPECT_NEAR(area->ScreenRect().min.y, Main::Scripts::BannerCanvas::kHeight, 0.5f);
}

TEST(RwManagerTest, WithInterstitialsAndBannerSwitchedOffNoBannerIsAskedForButVideosPlay) {
    AdScene fixture;
    // Must come before Start, since the banner is asked for during start-up.
    RwManager::SetIsInterBannerActive(false);
    fixture.Start("finish");
    fixture.scene.Seconds(1.0f);
    EXPECT_FALSE(fixture.ads->isBannerLoaded);
    EXPECT_FALSE(fixture.ads->bannerCanvas);
    EXPECT_FALSE(PXAdvertisementManager::Instance().isBannerShowing());
    fixture.ads->TestRewarded();
    fixture.scene.Seconds(6.0f);
    EXPECT_EQ(fixture.outcomes, (Outcomes{{Callback::Finished, ""}}));
}

TEST(RwManagerTest, TheBannerUtilityBuildsTheSameBackdropOnce) {
    AdScene fixture;
    // The plain scene is enough here. Start is not called, so ads stays null and no network is
    // running.
    fixture.scene.Load();
    auto& util =
        fixture.scene.world.CreateObject("Util").AddComponent<Main::Scripts::CreateBannerUtil>();
    util.CreateBannerCanvas();
    // The address is kept to show that the second call reuses the object and doesn't build an
    // equal one.
    const engine::SceneObject* first = util.bannerCanvas.get();
    util.CreateBannerCanvas();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(util.bannerCanvas.get(), first);
    EXPECT_EQ(first->name(), "BannerCanvas");
    EXPECT_EQ(first->transform().parent(), &util.transform());
    // A second call that added another strip to the same canvas would show up as two children.
    EXPECT_EQ(first->transform().childCount(), 1);
}

TEST(RwManagerTimestampTest, TheTimestampIsMillisecondsSinceTheEpoch) {
    using Ms = std::chrono::duration<double, std::milli>;
    // The two clock readings bracket the call, so the upper bound holds however long the call
    // takes.
    const double before = Ms(std::chrono::system_clock::now().time_since_epoch()).count();
    const double stamp = RwManager::Timestamp();
    const double after = Ms(std::chrono::system_clock::now().time_since_epoch()).count();
    // The wall clock of the launch moved on by the game's real time: not later than now, and
    // (in a process that ran other tests first) not long before it.
    constexpr double kDay = 24.0 * 3600.0 * 1000.0;
    EXPECT_GT(stamp, before - kDay);
    EXPECT_LE(stamp, after);
}

}  // namespace
