/*
 * Ties level events to the stored progress and to analytics; the order of steps decides what event
 * handlers see.
 */
#include "game/framework/scene/LevelManager.h"

#include "game/framework/save/PlayerPrefKeys.h"
#include "game/services/AnalyticsManager.h"

namespace Tavo::Corrin::SceneManagement {

using Analytics::AnalyticsManager;
using Main::Scripts::PlayerPrefKeys;

void LevelManager::StartLevel() {
    AnalyticsManager::LogLevelStartEvent(PlayerPrefKeys::ReachedLevel());
    LevelStart.Raise();
    // Set after the event, so LevelStart handlers run before the flag turns true.
    IsLevelPlaying = true;
}

void LevelManager::InitLevelComplete(std::optional<int32_t> score) {
    IsLevelPlaying = false;
    // Read before LevelComplete is raised, so both new numbers build on the level that was
    // finished.
    const int32_t level = PlayerPrefKeys::CurrentLevel();
    AnalyticsManager::LogLevelCompleteEvent(level, score);
    LevelComplete.Raise();
    // Replaying level 2 with 4 reached moves the current level to 3 and leaves 4; finishing level
    // 4 moves both to 5.
    if (PlayerPrefKeys::CurrentLevel() >= PlayerPrefKeys::ReachedLevel()) {
        PlayerPrefKeys::SetReachedLevel(level + 1);
    }
    PlayerPrefKeys::SetCurrentLevel(level + 1);
}

void LevelManager::InitLevelFail(std::optional<int32_t> score) {
    IsLevelPlaying = false;
    AnalyticsManager::LogLevelFailEvent(PlayerPrefKeys::ReachedLevel(), score);
    LevelFail.Raise();
}

void LevelManager::InitUnlocked() {
    PlayerPrefKeys::SetTotalUnlockedCount(PlayerPrefKeys::TotalUnlockedCount() + 1);
    AnalyticsManager::LogUnlockedEvent();
}

}  // namespace Tavo::Corrin::SceneManagement
