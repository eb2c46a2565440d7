/*
 * Starts the game's outside services and passes its level, unlock and rewarded-video events to the
 * publisher SDK. Creation starts the social network SDK and keeps the object across scenes; the
 * start routine then waits for the SDK and the ads before loading the current level. Level and
 * unlock events can also be copied into a list shared by the whole process, which can be read back
 * and cleared.
 */
#include "game/services/AnalyticsManager.h"

#include <string>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/scene/GameManager.h"
#include "game/services/BootWait.h"
#include "game/services/RwManager.h"
#include "game/services/UserJourneyReporter.h"
#include "game/services/publisher/SocialNetwork.h"
#include "game/services/publisher/Vorell.h"
#include "game/services/publisher/VorellUI.h"

namespace Tavo::Corrin::Analytics {
namespace {

using Main::Scripts::PlayerPrefKeys;

// Tests whether a score is present, not its value: a score of 0 is sent, and a missing one leaves
// the parameters empty.
VorellSDK::Params Score(std::optional<int32_t> score) {
    VorellSDK::Params params;
    if (score) {
        params.Set("score", *score);
    }
    return params;
}

// A local static is created on first use, so the list can be reached without an AnalyticsManager
// instance.
std::vector<AnalyticsManager::RecordedCall>& Calls() {
    static std::vector<AnalyticsManager::RecordedCall> calls;
    return calls;
}

// The flag governs the local copy only; callers have already sent the event to the SDK by this
// point.
void Record(std::string operation, std::optional<int32_t> level = std::nullopt,
            std::optional<int32_t> score = std::nullopt) {
    if (AnalyticsManager::keepRecord) {
        Calls().push_back({std::move(operation), level, score});
    }
}

// Tags the event with the level stored in the player prefs at the moment of sending.
void SendEvent(const std::string& name) {
    VorellSDK::Vorell::Event(name, PlayerPrefKeys::CurrentLevel());
}

// Activation has to follow initialization, so on a first run it happens in the callback; if the
// SDK is already initialized it is activated directly. A failure is logged and does not hold up
// the boot.
void StartSocialNetwork() {
    using Publisher::SocialNetwork;
    if (SocialNetwork::IsInitialized()) {
        SocialNetwork::ActivateApp();
        return;
    }
    SocialNetwork::Init([](bool succeeded) {
        if (succeeded) {
            SocialNetwork::ActivateApp();
        } else {
            engine::Log::Error("Failed to Initialize the social network SDK");
        }
    });
}

// A manager that does not exist yet counts as not ready, so Boot can poll this from its first
// frame.
bool AdManagerReady() {
    const Main::Scripts::RwManager* ads = Main::Scripts::RwManager::Instance();
    return ads && ads->IsInitialized();
}

}  // namespace

void AnalyticsManager::OnCreate() {
    StartSocialNetwork();
    // Boot ends by loading another scene, and this object has to outlive that change.
    sceneObject().world().KeepAcrossScenes(sceneObject());
}

void AnalyticsManager::OnStart() {
    StartRoutine(Boot());
}

engine::Routine AnalyticsManager::Boot() {
    BootWait wait;
    // Both readiness values are read afresh on every pass, with one pass per frame, and the frame
    // time lets the wait keep track of how long it has run.
    while (!wait.Advance(engine::Time::deltaTime(), VorellSDK::VorellUI::isSDKReady,
                         AdManagerReady())) {
        co_await engine::NextFrame();
    }
    // Journey reporting is optional and is skipped when absent, while a missing loader below ends
    // the routine.
    if (auto* journeys = Main::Scripts::UserJourneyReporter::Instance()) {
        journeys->Setup();
    }
    auto* loader = SceneManagement::GameManager::Instance();
    if (!loader) {
        engine::Log::Error("Boot: no scene loader in the boot scene; staying here");
        co_return;
    }
    loader->LoadCurrentLevelScene(false);
}

void AnalyticsManager::LogLevelStartEvent(int32_t level) {
    VorellSDK::Vorell::LevelStarted(level);
    Record("LogLevelStartEvent", level);
}

void AnalyticsManager::LogLevelCompleteEvent(int32_t level, std::optional<int32_t> score) {
    VorellSDK::Vorell::LevelCompleted(level, Score(score));
    Record("LogLevelCompleteEvent", level, score);
}

void AnalyticsManager::LogLevelFailEvent(int32_t level, std::optional<int32_t> score) {
    VorellSDK::Vorell::LevelFailed(level, Score(score));
    Record("LogLevelFailEvent", level, score);
}

void AnalyticsManager::LogUnlockedEvent() {
    // With a total of 5 the event is named "Unlocked_5", so each count gets a name of its own.
    SendEvent("Unlocked_" + std::to_string(PlayerPrefKeys::TotalUnlockedCount()));
    Record("LogUnlockedEvent");
}

// Rewarded-video events go to the SDK only and leave no entry in the recorded calls.
void AnalyticsManager::LogRwWatchedEvent(std::string_view rwName) {
    SendEvent("rw_watched_" + std::string(rwName));
}

void AnalyticsManager::LogRwFailedEvent(std::string_view rwName) {
    SendEvent("rw_failed_" + std::string(rwName));
}

// Hands out the live list, not a copy: later events add to it and ClearRecordedCalls empties it,
// so copy it to keep a snapshot.
const std::vector<AnalyticsManager::RecordedCall>& AnalyticsManager::RecordedCalls() {
    return Calls();
}

void AnalyticsManager::ClearRecordedCalls() {
    Calls().clear();
}

}  // namespace Tavo::Corrin::Analytics
