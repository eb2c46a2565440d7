#include "game/services/AnalyticsManager.h"

#include "game/framework/save/PlayerPrefKeys.h"
#include "game/services/publisher/Vorell.h"

namespace Tavo::Corrin::Analytics {
namespace {

VorellSDK::Params Score(std::optional<int32_t> score) {
    VorellSDK::Params params;
    if (score) {
        params.Set("score", *score);
    }
    return params;
}

std::vector<AnalyticsManager::RecordedCall>& Calls() {
    static std::vector<AnalyticsManager::RecordedCall> calls;
    return calls;
}

}  // namespace

void AnalyticsManager::LogLevelStartEvent(int32_t level) {
    VorellSDK::Vorell::LevelStarted(level);
    Calls().push_back({"LogLevelStartEvent", level, std::nullopt});
}

void AnalyticsManager::LogLevelCompleteEvent(int32_t level, std::optional<int32_t> score) {
    VorellSDK::Vorell::LevelCompleted(level, Score(score));
    Calls().push_back({"LogLevelCompleteEvent", level, score});
}

void AnalyticsManager::LogLevelFailEvent(int32_t level, std::optional<int32_t> score) {
    VorellSDK::Vorell::LevelFailed(level, Score(score));
    Calls().push_back({"LogLevelFailEvent", level, score});
}

void AnalyticsManager::LogUnlockedEvent() {
    Calls().push_back({"LogUnlockedEvent", std::nullopt, std::nullopt});
}

void AnalyticsManager::LogRwWatchedEvent(const std::string& rwName) {
    VorellSDK::Vorell::Event("rw_watched_" + rwName, Main::Scripts::PlayerPrefKeys::CurrentLevel());
}

void AnalyticsManager::LogRwFailedEvent(const std::string& rwName) {
    VorellSDK::Vorell::Event("rw_failed_" + rwName, Main::Scripts::PlayerPrefKeys::CurrentLevel());
}

const std::vector<AnalyticsManager::RecordedCall>& AnalyticsManager::RecordedCalls() {
    return Calls();
}

void AnalyticsManager::ClearRecordedCalls() {
    Calls().clear();
}

}  // namespace Tavo::Corrin::Analytics
