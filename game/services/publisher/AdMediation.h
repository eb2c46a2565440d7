#pragma once

#include <string>

#include "engine/event/Event.h"

namespace PexlyGames::Advertisements {

// A paid impression, as the mediation service reports it.
struct AdInfo {
    double revenue = 0.0;  // US dollars
    std::string networkName;
    std::string adUnitIdentifier;
    std::string placement;
};

// The notifications that come from the ad-mediation service itself rather than the wrapper:
// per-format load failures (ad unit id, error description) and paid impressions.
class AdMediation {
public:
    static inline engine::Event<std::string, std::string> OnInterstitialAdLoadFailedEvent;
    static inline engine::Event<std::string, std::string> OnRewardedAdLoadFailedEvent;
    static inline engine::Event<std::string, std::string> OnBannerAdLoadFailedEvent;

    static inline engine::Event<AdInfo> OnInterstitialAdRevenuePaidEvent;
    static inline engine::Event<AdInfo> OnRewardedAdRevenuePaidEvent;
    static inline engine::Event<AdInfo> OnBannerAdRevenuePaidEvent;
};

}  // namespace PexlyGames::Advertisements
