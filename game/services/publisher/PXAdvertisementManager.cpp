/*
 * Simulates an ad network as a small state machine driven by Update. Calls from the game start an
 * ad or leave a pending flag; Update then advances the clock, completes initialisation, answers
 * the flags and ends the full-screen ad when its time runs out. Results reach the game through
 * events. One showing_ value covers both full-screen formats, so they cannot overlap, and init
 * must be called before Update does anything.
 */
#include "game/services/publisher/PXAdvertisementManager.h"

#include "engine/log/Log.h"

namespace PexlyGames::Advertisements {
namespace {

constexpr const char* kNoFill = "No fill";

std::string FirstUnit(const std::vector<std::string>& units) {
    return units.empty() ? std::string() : units.front();
}

}  // namespace

PXAdvertisementManager& PXAdvertisementManager::Instance() {
    static PXAdvertisementManager instance;
    return instance;
}

// Also clears initCalled_, so init is accepted again afterwards.
void PXAdvertisementManager::Reset(const AdNetworkSettings& settings) {
    settings_ = settings;
    appKey_.clear();
    rewardedUnits_.clear();
    bannerUnits_.clear();
    interstitialUnits_.clear();
    initCalled_ = initialized_ = failPending_ = false;
    bannerLoadPending_ = bannerLoaded_ = bannerShowing_ = false;
    sinceInit_ = secondsLeft_ = 0.0;
    showing_ = Showing::Nothing;
}

void PXAdvertisementManager::init(const std::string& appKey,
                                  const std::vector<std::string>& rewardedVideoAdUnits,
                                  const std::vector<std::string>& bannerAdUnits,
                                  const std::vector<std::string>& interstitialAdUnits,
                                  bool isDebugEnabled) {
    // A repeated call is ignored and the first call's key and units stay.
    if (initCalled_) {
        return;
    }
    appKey_ = appKey;
    rewardedUnits_ = rewardedVideoAdUnits;
    bannerUnits_ = bannerAdUnits;
    interstitialUnits_ = interstitialAdUnits;
    initCalled_ = true;
    engine::Log::Info("Ads: starting the ad network{}", isDebugEnabled ? " (debug)" : "");
}

bool PXAdvertisementManager::Fills() const {
    switch (settings_.fill) {
        case AdNetworkSettings::Fill::Available:
            return initialized_;
        case AdNetworkSettings::Fill::None:
            return false;
        // The delay counts from the init call, not from the end of initialisation, and both
        // conditions must hold. With initSeconds 0.5, a delay of 3 fills at 3 seconds and a delay
        // of 0.2 at 0.5.
        case AdNetworkSettings::Fill::AfterSeconds:
            return initialized_ && sinceInit_ >= settings_.fillAfterSeconds;
    }
    return false;
}

bool PXAdvertisementManager::isRewardedVideoAvailable() const {
    return Fills() && showing_ == Showing::Nothing;
}

bool PXAdvertisementManager::isInterstitialReady() const {
    return Fills() && showing_ == Showing::Nothing;
}

AdInfo PXAdvertisementManager::Impression(double revenue, const std::vector<std::string>& units,
                                          const char* placement) const {
    return {revenue, settings_.networkName, FirstUnit(units), placement};
}

void PXAdvertisementManager::showRewardedVideo() {
    if (!isRewardedVideoAvailable() || settings_.rewardedOutcome == PXRewardedAdResult::Failed) {
        // Reported by the next Update rather than from inside this call, so the caller has
        // returned before its callback runs. Being a flag, it yields one callback however many
        // requests fail before that update.
        failPending_ = true;
        return;
    }
    showing_ = Showing::RewardedVideo;
    const bool skipped = settings_.rewardedOutcome == PXRewardedAdResult::Skipped;
    // With a length of 5 seconds, a skipped video ends after 2.5. The state is set before the
    // revenue event, so its listeners already see the ad as showing.
    secondsLeft_ = skipped ? settings_.rewardedSeconds / 2 : settings_.rewardedSeconds;
    AdMediation::OnRewardedAdRevenuePaidEvent.Raise(
        Impression(settings_.rewardedRevenue, rewardedUnits_, "rewarded"));
}

void PXAdvertisementManager::showInterstitial() {
    if (!isInterstitialReady()) {
        return;
    }
    showing_ = Showing::Interstitial;
    secondsLeft_ = settings_.interstitialSeconds;
    AdMediation::OnInterstitialAdRevenuePaidEvent.Raise(
        Impression(settings_.interstitialRevenue, interstitialUnits_, "interstitial"));
}

void PXAdvertisementManager::loadBanner() {
    // Only records the request, so it may come before initialisation has finished; Update answers
    // it afterwards.
    bannerLoadPending_ = true;
}

// Does nothing until a load has succeeded. Repeating the call while the banner is up pays nothing
// more, but hiding and showing it again reports a new impression without a new load.
void PXAdvertisementManager::showBanner() {
    if (!bannerLoaded_ || bannerShowing_) {
        return;
    }
    bannerShowing_ = true;
    AdMediation::OnBannerAdRevenuePaidEvent.Raise(
        Impression(settings_.bannerRevenue, bannerUnits_, "banner"));
}

void PXAdvertisementManager::hideBanner() {
    bannerShowing_ = false;
}

void PXAdvertisementManager::Update(double realSeconds) {
    if (!initCalled_) {
        return;
    }
    sinceInit_ += realSeconds;
    // Comes first, so a banner requested earlier can be answered in the same update that completes
    // initialisation.
    if (!initialized_ && sinceInit_ >= settings_.initSeconds) {
        FinishInit();
    }
    if (failPending_) {
        // Cleared before raising, so a listener that asks again and fails gets its answer at the
        // next update instead of having it erased.
        failPending_ = false;
        rewardedAdResultCallback.Raise(PXRewardedAdResult::Failed);
    }
    if (bannerLoadPending_ && initialized_) {
        bannerLoadPending_ = false;
        if (Fills()) {
            bannerLoaded_ = true;
            OnPexlyAdsAdLoadedEvent.Raise(FirstUnit(bannerUnits_));
        } else {
            AdMediation::OnBannerAdLoadFailedEvent.Raise(FirstUnit(bannerUnits_), kNoFill);
        }
    }
    if (showing_ != Showing::Nothing) {
        secondsLeft_ -= realSeconds;
        if (secondsLeft_ <= 0.0) {
            EndFullscreen();
        }
    }
}

void PXAdvertisementManager::FinishInit() {
    initialized_ = true;
    // Only a network that never fills reports failures here, before the initialised event; a
    // delayed fill stays silent.
    if (settings_.fill == AdNetworkSettings::Fill::None) {
        AdMediation::OnInterstitialAdLoadFailedEvent.Raise(FirstUnit(interstitialUnits_), kNoFill);
        AdMediation::OnRewardedAdLoadFailedEvent.Raise(FirstUnit(rewardedUnits_), kNoFill);
    }
    OnPexlyAdsSdkInitializedEvent.Raise("");
}

void PXAdvertisementManager::CloseFullscreen() {
    // Closing early yields Skipped whatever outcome the settings name. An interstitial takes the
    // other branch and closes as if its time had run out; with no ad up, nothing happens.
    if (showing_ == Showing::RewardedVideo && secondsLeft_ > 0.0) {
        showing_ = Showing::Nothing;
        secondsLeft_ = 0.0;
        rewardedAdResultCallback.Raise(PXRewardedAdResult::Skipped);
    } else if (showing_ != Showing::Nothing) {
        EndFullscreen();
    }
}

void PXAdvertisementManager::EndFullscreen() {
    // The state is copied and cleared before the event, so a listener can start the next ad at
    // once; clearing afterwards would wipe that new ad.
    const Showing ended = showing_;
    showing_ = Showing::Nothing;
    secondsLeft_ = 0.0;
    if (ended == Showing::RewardedVideo) {
        rewardedAdResultCallback.Raise(settings_.rewardedOutcome);
    } else {
        onInterstitialAdClosedEvent.Raise();
    }
}

}  // namespace PexlyGames::Advertisements
