#pragma once

#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "game/services/publisher/AdMediation.h"
#include "game/services/publisher/AdNetworkSettings.h"

namespace PexlyGames::Advertisements {

// The publisher's ad wrapper over a local simulated ad network (see AdNetworkSettings). Time
// runs by Update with real seconds, so slowing the game for an ad does not slow the ad.
//
// After init the SDK reports itself initialised initSeconds later. A rewarded video or an
// interstitial is available while ads fill and no full-screen ad is up; a shown rewarded
// video ends in exactly one outcome: Finished after its full length, Skipped halfway (the
// viewer closed it), Failed at the next update without playing (also when none was
// available). Every ad that plays reports a paid impression to AdMediation. The SDK key and
// ad unit ids are kept, never logged.
class PXAdvertisementManager {
public:
    [[nodiscard]] static PXAdvertisementManager& Instance();

    void init(const std::string& appKey, const std::vector<std::string>& rewardedVideoAdUnits,
              const std::vector<std::string>& bannerAdUnits,
              const std::vector<std::string>& interstitialAdUnits, bool isDebugEnabled);
    [[nodiscard]] bool isRewardedVideoAvailable() const;
    void showRewardedVideo();
    [[nodiscard]] bool isInterstitialReady() const;
    void showInterstitial();
    void loadBanner();
    void showBanner();
    void hideBanner();

    // The SDK is initialised (its text is not used).
    static inline engine::Event<std::string> OnPexlyAdsSdkInitializedEvent;
    // An ad has loaded: the banner's ad unit id.
    static inline engine::Event<std::string> OnPexlyAdsAdLoadedEvent;
    engine::Event<PXRewardedAdResult> rewardedAdResultCallback;
    engine::Event<> onInterstitialAdClosedEvent;

    // The viewer closes the full-screen ad: a rewarded video before its end is skipped.
    void CloseFullscreen();

    // Advances the network by `realSeconds`.
    void Update(double realSeconds);
    // Starts over, not initialised, with these settings (listeners stay); once a run.
    void Reset(const AdNetworkSettings& settings);

    enum class Showing { Nothing, RewardedVideo, Interstitial };
    [[nodiscard]] Showing showing() const { return showing_; }
    // Seconds until the full-screen ad ends.
    [[nodiscard]] double secondsLeft() const { return secondsLeft_; }
    [[nodiscard]] bool isBannerShowing() const { return bannerShowing_; }
    [[nodiscard]] const AdNetworkSettings& settings() const { return settings_; }

private:
    [[nodiscard]] bool Fills() const;
    [[nodiscard]] AdInfo Impression(double revenue, const std::vector<std::string>& units,
                                    const char* placement) const;
    void FinishInit();
    void EndFullscreen();

    AdNetworkSettings settings_;
    std::string appKey_;
    std::vector<std::string> rewardedUnits_;
    std::vector<std::string> bannerUnits_;
    std::vector<std::string> interstitialUnits_;
    bool initCalled_ = false;
    bool initialized_ = false;
    double sinceInit_ = 0.0;
    Showing showing_ = Showing::Nothing;
    double secondsLeft_ = 0.0;
    bool failPending_ = false;
    bool bannerLoadPending_ = false;
    bool bannerLoaded_ = false;
    bool bannerShowing_ = false;
};

}  // namespace PexlyGames::Advertisements
