#pragma once

#include <cstdint>
#include <optional>

#include "engine/event/Event.h"

namespace Tavo::Corrin::SceneManagement {

// The level lifecycle: start, completion and failure. It raises the notifications, advances
// the stored level numbers on completion and reports every step to analytics.
class LevelManager {
public:
    // Reports the start with the stored "ReachedLevel", raises LevelStart, marks the level
    // as being played.
    static void StartLevel();
    // Reports the completion of the stored "CurrentLevel", raises LevelComplete (the grounds
    // clear their stored state), then moves "CurrentLevel" and, when it was the furthest
    // level, "ReachedLevel" on by one.
    static void InitLevelComplete(std::optional<int32_t> score = std::nullopt);
    // Reports the failure with the stored "ReachedLevel" and raises LevelFail.
    static void InitLevelFail(std::optional<int32_t> score = std::nullopt);
    // Counts one more unlock in "TotalUnlockedCount" and reports it.
    static void InitUnlocked();

    static inline engine::Event<> LevelStart;
    static inline engine::Event<> LevelComplete;
    static inline engine::Event<> LevelFail;

    // True between the start of a level and its end; the tap feedback reads it.
    static inline bool IsLevelPlaying = false;
};

}  // namespace Tavo::Corrin::SceneManagement
