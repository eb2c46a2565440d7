/*
 * Runs the ad wrapper through routines and events, and holds the game back around full-screen ads.
 * StartUp waits for the publisher's client, subscribes and calls init; the initialized event leads
 * to the banner request, and the first loaded banner lets WaitForBanner build the strip.
 * ShowRewarded and ShowInterstitial call PauseForAd before handing over to the wrapper, and a
 * wrapper event later resumes the game. Outcomes leave as events, to the reward listeners and,
 * through journey, to the timers that ask for interstitials. Two stored switches gate the
 * requests.
 */
#include "game/services/RwManager.h"

#include <chrono>

#include "engine/core/Memory.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/utils/Helper.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/rewards/GiftBoxTimeControl.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/BannerCanvas.h"
#include "game/services/publisher/AdMediation.h"
#include "game/services/publisher/PXAdvertisementManager.h"
#include "game/services/publisher/Vorell.h"
#include "game/services/publisher/VorellUI.h"
#include "game/ui/haptics/HapticManager.h"

namespace Main::Scripts {
namespace {

using GamePlay::GiftBox::GiftBoxTimeControl;
using PexlyGames::Advertisements::AdMediation;
using PexlyGames::Advertisements::PXAdvertisementManager;
using PexlyGames::Advertisements::PXRewardedAdResult;
using Tavo::Corrin::Helper;
using Tavo::Corrin::Haptic::HapticManager;

constexpr const char* kInterBannerKey = "IsInterBannerActive";
constexpr const char* kDebugAdsKey = "IsDebugAdsModeEnable";
// The game runs at a tenth of its speed behind a full-screen ad.
constexpr float kAdTimeScale = 0.1f;
// Real seconds from the SDK's start to the first banner request.
constexpr float kBannerLoadDelay = 0.2f;
// Real seconds after which an interstitial resumes the game even if it never closes.
constexpr float kInterstitialResumeDelay = 3.0f;
// The part of the stage already elapsed when no interstitial was ready.
constexpr float kSkipRatio = 0.75f;

PXAdvertisementManager& Wrapper() {
    return PXAdvertisementManager::Instance();
}

const char* NameOf(PXRewardedAdResult result) {
    switch (result) {
        case PXRewardedAdResult::Failed:
            return "Failed";
        case PXRewardedAdResult::Skipped:
            return "Skipped";
        case PXRewardedAdResult::Finished:
            return "Finished";
    }
    // Reached only by a value outside the three named ones. RewardedAdResultCallback agrees with
    // it: whatever is not Finished goes down its failed branch.
    return "Failed";
}

// Only the format and the error: the ad unit id is a setting of the build, never logged.
void LogLoadFailure(const char* line, const std::string& errorInfo) {
    Helper::Log(line);
    Helper::Log("Error Info " + errorInfo);
}

}  // namespace

// The fallback of 1 makes a fresh install count as allowed; afterwards any stored value but 0
// means on.
bool RwManager::IsInterBannerActive() {
    return engine::Prefs::GetInt(kInterBannerKey, 1) != 0;
}

void RwManager::SetIsInterBannerActive(bool value) {
    engine::Prefs::SetInt(kInterBannerKey, value ? 1 : 0);
}

bool RwManager::IsDebugAdsModeEnable() {
    return engine::Prefs::GetInt(kDebugAdsKey, 1) != 0;
}

void RwManager::SetIsDebugAdsModeEnable(bool value) {
    engine::Prefs::SetInt(kDebugAdsKey, value ? 1 : 0);
}

double RwManager::Timestamp() {
    // The wall clock at launch, moved on by the game's real-time clock: a headless run
    // measures the same journeys however fast it runs.
    static const double launchMilliseconds =
        std::chrono::duration<double, std::milli>(
            std::chrono::system_clock::now().time_since_epoch())
            .count();
    // The static base is read once, on the first call, so a later change of the system clock
    // cannot bend a measured journey. The engine clock is in seconds: 2.5 adds 2500 milliseconds.
    return launchMilliseconds + engine::Time::clock().unscaledTime * 1000.0;
}

void RwManager::OnStart() {
    StartRoutine(StartUp());
}

engine::Routine RwManager::StartUp() {
    co_await engine::WaitUntil([] { return VorellSDK::VorellUI::isSDKReady; });
    co_await engine::NextFrame();
    // Subscribed before init, so that the event is caught even if the wrapper raises it from
    // inside that call.
    subscriptions_.push_back(PXAdvertisementManager::OnPexlyAdsSdkInitializedEvent.Subscribe(
        [this](const std::string& message) { OnPexlyAdsSdkInitializedEvent(message); }));
    subscriptions_.push_back(Wrapper().rewardedAdResultCallback.Subscribe(
        [this](PXRewardedAdResult result) { RewardedAdResultCallback(result); }));
    Wrapper().init(appKey, rewardedId, bannerId, interId, true);
    subscriptions_.push_back(PXAdvertisementManager::OnPexlyAdsAdLoadedEvent.Subscribe(
        [this](const std::string& adUnitId) { OnBannerLoaded(adUnitId); }));
    subscriptions_.push_back(
        Wrapper().onInterstitialAdClosedEvent.Subscribe([this] { OnInterstitialAdClosedEvent(); }));
    SubscribeLoadFailures();
    // Started last; it sleeps until OnBannerLoaded sets isBannerLoaded, however long the first
    // banner takes.
    StartRoutine(WaitForBanner());
}

void RwManager::SubscribeLoadFailures() {
    subscriptions_.push_back(AdMediation::OnInterstitialAdLoadFailedEvent.Subscribe(
        [](const std::string& /*adUnitId*/, const std::string& errorInfo) {
            LogLoadFailure("Interstitial Ad Load Failed", errorInfo);
        }));
    subscriptions_.push_back(AdMediation::OnRewardedAdLoadFailedEvent.Subscribe(
        [](const std::string& /*adUnitId*/, const std::string& errorInfo) {
            LogLoadFailure("Rewarded Ad Load Failed", errorInfo);
        }));
    subscriptions_.push_back(AdMediation::OnBannerAdLoadFailedEvent.Subscribe(
        [](const std::string& /*adUnitId*/, const std::string& errorInfo) {
            LogLoadFailure("Banner Ad Load Failed", errorInfo);
        }));
}

void RwManager::OnPexlyAdsSdkInitializedEvent(const std::string& /*message*/) {
    // The switch only decides about the banner request; isInitialized becomes true either way.
    if (IsInterBannerActive()) {
        StartRoutine(LoadBannerSoon());
    }
    isInitialized = true;
    Helper::Log("---> SDK Init");
}

engine::Routine RwManager::LoadBannerSoon() {
    co_await engine::WaitRealSeconds(kBannerLoadDelay);
    Helper::Log("Try Banner Load");
    Wrapper().loadBanner();
}

// Runs once per start. OnBannerLoaded has already shown the ad by then, so what is left is the
// strip: built and switched on when banners are allowed, hidden if it exists when they are not.
engine::Routine RwManager::WaitForBanner() {
    co_await engine::WaitUntil([this] { return isBannerLoaded; });
    if (IsInterBannerActive()) {
        CreateBannerCanvas();
        bannerCanvas->SetActive(true);
    } else if (bannerCanvas) {
        bannerCanvas->SetActive(false);
    }
}

void RwManager::OnBannerLoaded(const std::string& /*adUnitId*/) {
    isBannerLoaded = true;
    Helper::Log("----> isBannerLoaded True");
    SetBannerActive(true);
}

void RwManager::SetBannerActive(bool value) {
    if (value) {
        Wrapper().showBanner();
    } else {
        Wrapper().hideBanner();
    }
    // Before WaitForBanner has built the strip there is nothing to switch, and only the ad itself
    // changes.
    if (bannerCanvas) {
        bannerCanvas->SetActive(value);
    }
}

void RwManager::CreateBannerCanvas() {
    if (!bannerCanvas) {
        bannerCanvas = &BannerCanvas::Build(transform());
    }
}

bool RwManager::IsBannerShown() const {
    return bannerCanvas && bannerCanvas->activeInHierarchy();
}

bool RwManager::IsRewardedVideoAvailable() const {
    return Wrapper().isRewardedVideoAvailable();
}

// Takes one of three paths. In the ad-free mode it raises Finished at once; with no video ready it
// raises Failed at once; otherwise it starts the video and RewardedAdResultCallback raises the
// outcome later. On the two immediate paths isRewardExist is written after the event, so a
// listener must not read it.
void RwManager::ShowRewarded(const std::string& rewardType, bool& isRewardExist) {
    lastTriggeredRewardType = rewardType;
    if (!IsDebugAdsModeEnable()) {
        OnRewardedAdResultCallback.Raise(RwCallback::Finished, rewardType);
        lastTriggeredRewardType.clear();
        isRewardExist = true;
        return;
    }
    if (!Wrapper().isRewardedVideoAvailable()) {
        Helper::Log("Rewarded Not Ready");
        ResumeAfterAd();
        OnRewardedAdResultCallback.Raise(RwCallback::Failed, rewardType);
        lastTriggeredRewardType.clear();
        isRewardExist = false;
        return;
    }
    // The pause, the watching flag and the journey stop all come before showRewardedVideo. A
    // result arriving during that call would otherwise be undone by a pause that follows it.
    PauseForAd();
    Helper::Log("Rewarded Ready");
    isRwWatching = true;
    journey.Pause.Raise();
    Wrapper().showRewardedVideo();
    isRewardExist = true;
}

void RwManager::RewardedAdResultCallback(PXRewardedAdResult result) {
    // A copy: a listener may start the next request, which overwrites the stored type.
    const std::string rewardType = lastTriggeredRewardType;
    Helper::Log(std::string("RewardedAdResultCallback ") + NameOf(result));
    Helper::Log("lastTriggeredRewardType " + rewardType);
    isRwWatching = false;
    // Answers the Pause raised in ShowRewarded. The stage counts its full length again, so an
    // interstitial does not follow close behind the video.
    journey.ResetTimer.Raise();
    // Comes before the outcome is raised, so listeners hand out rewards with the time scale back
    // at 1 and the player able to move.
    ResumeAfterAd();
    // Skipped and Failed look the same to listeners. The analytics events are logged only here,
    // not for the immediate outcomes of ShowRewarded.
    if (result == PXRewardedAdResult::Finished) {
        OnRewardedAdResultCallback.Raise(RwCallback::Finished, rewardType);
        Tavo::Corrin::Analytics::AnalyticsManager::LogRwWatchedEvent(rewardType);
    } else {
        OnRewardedAdResultCallback.Raise(RwCallback::Failed, rewardType);
        Tavo::Corrin::Analytics::AnalyticsManager::LogRwFailedEvent(rewardType);
    }
    Helper::Log(std::string("(Monetization) --> Result: ") + NameOf(result) +
                ", Type: " + rewardType);
    lastTriggeredRewardType.clear();
}

void RwManager::ShowInterstitial() {
    if (!IsInterBannerActive() || !IsDebugAdsModeEnable()) {
        return;
    }
    Helper::Log("-----> Trying Show Inter");
    if (!Wrapper().isInterstitialReady()) {
        Helper::Log("Inter Not Ready");
        // The reporter has already moved on to the next journey when it asks, so the ratio applies
        // to that one. With a 120-second stage, 90 seconds count as elapsed and the next attempt
        // comes 30 seconds later.
        journey.SkipJourney.Raise(kSkipRatio);
        return;
    }
    PauseForAd();
    // Started before the ad is shown, so the game gets going again even when no closed event
    // arrives.
    StartRoutine(ResumeAfterInterstitial());
    Helper::Log("-----> Show Inter");
    Wrapper().showInterstitial();
}

engine::Routine RwManager::ResumeAfterInterstitial() {
    // Waits in real seconds: the time scale is 0.1 behind the ad, and a scaled wait of 3 seconds
    // would last 30.
    co_await engine::WaitRealSeconds(kInterstitialResumeDelay);
    GiftBoxTimeControl::FreezeTime = false;
    HapticManager::StartHaptic();
    SetPlayerCanMove(true);
    OnAdsEnd.Raise();
    engine::Time::SetTimeScale(1.0f);
}

void RwManager::OnInterstitialAdClosedEvent() {
    Helper::Log("InterClosed");
    // Only the closed event asks for the next journey; the timed resume leaves the journeys alone.
    // When both run for one interstitial, OnAdsEnd is raised twice, so its listeners must bear a
    // repeat.
    journey.StartNextJourney.Raise();
    OnAdsEnd.Raise();
    GiftBoxTimeControl::FreezeTime = false;
    HapticManager::StartHaptic();
    SetPlayerCanMove(true);
    VorellSDK::Vorell::Event("onInterstitialAdClosedEvent", PlayerPrefKeys::CurrentLevel());
    engine::Time::SetTimeScale(1.0f);
}

void RwManager::PauseForAd() {
    GiftBoxTimeControl::FreezeTime = true;
    OnAdsShow.Raise();
    HapticManager::StopHaptic();
    SetPlayerCanMove(false);
    // The ad starts with as much free memory as the game can give back.
    engine::Memory::ReclaimUnused();
    // With the option off the game keeps its speed, but countdowns, haptics and movement still
    // stop.
    if (PauseGameOnAds) {
        engine::Time::SetTimeScale(kAdTimeScale);
    }
}

// Sets fixed values instead of restoring saved ones, so it can run without a pause before it, as
// it does when no video is ready. The time scale becomes 1 whatever it was.
void RwManager::ResumeAfterAd() {
    GiftBoxTimeControl::FreezeTime = false;
    OnAdsEnd.Raise();
    HapticManager::StartHaptic();
    SetPlayerCanMove(true);
    engine::Time::SetTimeScale(1.0f);
}

void RwManager::SetPlayerCanMove(bool value) {
    // Does nothing while there is no player or it has no movement component.
    if (Player* player = Player::Instance()) {
        if (PlayerMovement* movement = player->playerMovement.get()) {
            movement->SetCanMove(value);
        }
    }
}

// Passes the same switches and readiness check as a real request.
void RwManager::TestInter() {
    ShowInterstitial();
}

void RwManager::TestRewarded() {
    bool isRewardExist = false;
    ShowRewarded("", isRewardExist);
}

}  // namespace Main::Scripts
