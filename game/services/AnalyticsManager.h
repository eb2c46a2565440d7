#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Tavo::Corrin::Analytics {

// The boot scene's analytics component; it survives every scene load. When created it
// starts the social-network service; from its start it runs the boot wait (the publisher's
// client, then the ad manager, at least 2 s in all) and then sets up the user journey and
// loads the stored level. Its static operations send the level and rewarded-video events.
class AnalyticsManager : public engine::Component {
public:
    static void LogLevelStartEvent(int32_t level);
    static void LogLevelCompleteEvent(int32_t level, std::optional<int32_t> score = std::nullopt);
    static void LogLevelFailEvent(int32_t level, std::optional<int32_t> score = std::nullopt);
    // Sends "Unlocked_" + the stored "TotalUnlockedCount" (already raised by the caller).
    static void LogUnlockedEvent();
    static void LogRwWatchedEvent(std::string_view rwName);
    static void LogRwFailedEvent(std::string_view rwName);
    // Kept for their callers; they send nothing.
    static void LogStoreClickedEvent() {}
    static void LogRandomSkinUnlockEvent(std::string_view /*unlockableClusterID*/,
                                         int32_t /*unlockPrice*/) {}
    static void LogMoneyRewardedEvent() {}

    // Tests switch this on to read the calls back; the game keeps none.
    static inline bool keepRecord = false;

    // One recorded call: the operation's name and its arguments.
    struct RecordedCall {
        std::string operation;
        std::optional<int32_t> level;
        std::optional<int32_t> score;

        friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
    };
    [[nodiscard]] static const std::vector<RecordedCall>& RecordedCalls();
    static void ClearRecordedCalls();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Routine Boot();
};

}  // namespace Tavo::Corrin::Analytics
