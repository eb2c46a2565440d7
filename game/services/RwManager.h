#pragma once

#include <cstdint>
#include <string>

#include "engine/event/Event.h"
#include "game/framework/singleton/Singleton.h"

namespace Main::Scripts {

// The gateway to rewarded videos. To be completed: until the ad service is connected, no
// video is ever available, so every request reports Failed at once; a test stands in for a
// watched video by raising OnRewardedAdResultCallback with Finished itself.
class RwManager : public Tavo::Corrin::Singleton<RwManager> {
public:
    enum class RwCallback : int32_t { Failed = 0, Finished = 1 };

    // The outcome arrives through OnRewardedAdResultCallback, here before this returns.
    // isRewardExist is false when no video was available.
    void ShowRewarded(const std::string& rewardType, bool& isRewardExist);

    // Shows a full-screen interstitial when one is allowed and ready.
    void ShowInterstitial() {}

    // The ad service reported that it is ready.
    [[nodiscard]] bool IsInitialized() const { return isInitialized; }

    // Whether a rewarded video could be shown now.
    [[nodiscard]] bool IsRewardedVideoAvailable() const { return false; }

    // A rewarded video is playing.
    [[nodiscard]] static bool IsRwWatching() { return isRwWatching; }
    static inline bool isRwWatching = false;

    // Whether the time scale drops while a full-screen ad is shown.
    static inline bool PauseGameOnAds = true;

    // Raised once for every rewarded request, with its outcome and its reward type.
    engine::Event<RwCallback, std::string> OnRewardedAdResultCallback;

    // Raised when the game pauses for a full-screen ad and when it resumes; a resume may
    // come twice or without a pause.
    engine::Event<> OnAdsShow;
    engine::Event<> OnAdsEnd;

private:
    bool isInitialized = false;
};

}  // namespace Main::Scripts
