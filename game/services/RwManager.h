#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/framework/singleton/Singleton.h"

namespace engine {
class SceneObject;
}

namespace PexlyGames::Advertisements {
enum class PXRewardedAdResult : int32_t;
}

namespace Main::Scripts {

// The game's one gateway to advertising. Once the publisher's analytics client is ready it
// starts the ad wrapper, keeps a banner at the bottom of the screen, shows interstitials when
// the user-journey timers ask for one and rewarded videos for every reward offer. While a
// full-screen ad is up the game is paused in a fixed way (gift box countdowns frozen, haptics
// and contacts off, the character stopped, time slowed) and resumed afterwards.
//
// Every rewarded request ends in exactly one OnRewardedAdResultCallback with the reward type
// that was asked for; listeners grant only their own type on Finished.
class RwManager : public Tavo::Corrin::Singleton<RwManager> {
public:
    enum class RwCallback : int32_t { Failed = 0, Finished = 1 };

    // The mediation SDK key and the ad unit ids: settings of the build, never logged.
    std::string appKey;
    std::vector<std::string> bannerId;
    std::vector<std::string> interId;
    std::vector<std::string> rewardedId;

    // Raised once for every rewarded request, with its outcome and its reward type.
    engine::Event<RwCallback, std::string> OnRewardedAdResultCallback;
    // The reward type of the request under way; a newer request overwrites it.
    std::string lastTriggeredRewardType;
    // The banner's backdrop strip, built once the first banner has loaded.
    engine::Ref<engine::SceneObject> bannerCanvas;
    // Raised when the game pauses for a full-screen ad and when it resumes; a resume may
    // come twice or without a pause.
    engine::Event<> OnAdsShow;
    engine::Event<> OnAdsEnd;
    bool isBannerLoaded = false;

    // A rewarded video is playing.
    [[nodiscard]] static bool IsRwWatching() { return isRwWatching; }
    static inline bool isRwWatching = false;
    // Whether the time scale drops while a full-screen ad is shown.
    static inline bool PauseGameOnAds = true;

    // What the ads ask of the user-journey timers, which pace the interstitials: the
    // reporter subscribes to these.
    struct JourneyRequests {
        // A rewarded video starts: stop the running countdown.
        engine::Event<> Pause;
        // Its outcome arrived: the current stage counts again from zero.
        engine::Event<> ResetTimer;
        // No interstitial was ready: restart the stage with this part of it already elapsed.
        engine::Event<float> SkipJourney;
        // An interstitial closed: the next journey starts, with its start event.
        engine::Event<> StartNextJourney;
    };
    JourneyRequests journey;

    // Interstitials and the banner are allowed (stored, default on).
    [[nodiscard]] static bool IsInterBannerActive();
    static void SetIsInterBannerActive(bool value);
    // Off: the ad-free test mode, where rewarded requests succeed at once without a video
    // and interstitials are skipped (stored, default on: real ads).
    [[nodiscard]] static bool IsDebugAdsModeEnable();
    static void SetIsDebugAdsModeEnable(bool value);

    // Milliseconds since 1970-01-01 00:00 UTC, with fraction.
    [[nodiscard]] static double Timestamp();

    // The outcome arrives through OnRewardedAdResultCallback, in some cases before this
    // returns. isRewardExist is false only when no video was available.
    void ShowRewarded(const std::string& rewardType, bool& isRewardExist);
    // Whether a rewarded video could be shown now.
    [[nodiscard]] bool IsRewardedVideoAvailable() const;
    // Shows a full-screen interstitial when one is allowed and ready.
    void ShowInterstitial();
    void SetBannerActive(bool value);
    void CreateBannerCanvas();
    // The ad service reported that it is ready.
    [[nodiscard]] bool IsInitialized() const { return isInitialized; }
    // The banner's strip is on the screen, so the layout leaves room for it.
    [[nodiscard]] bool IsBannerShown() const;

    // Developer hooks.
    void TestInter();
    void TestRewarded();

protected:
    void OnStart() override;

private:
    engine::Routine StartUp();
    engine::Routine WaitForBanner();
    engine::Routine LoadBannerSoon();
    engine::Routine ResumeAfterInterstitial();

    void OnPexlyAdsSdkInitializedEvent(const std::string& message);
    void RewardedAdResultCallback(PexlyGames::Advertisements::PXRewardedAdResult result);
    void OnBannerLoaded(const std::string& adUnitId);
    void OnInterstitialAdClosedEvent();
    void SubscribeLoadFailures();

    void PauseForAd();
    void ResumeAfterAd();
    static void SetPlayerCanMove(bool value);

    bool isInitialized = false;
    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace Main::Scripts
