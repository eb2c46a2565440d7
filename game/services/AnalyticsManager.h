#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tavo::Corrin::Analytics {

// The level events the level flow reports. This is the seam to the analytics services: for
// now the calls are only recorded in memory, so tests and the simulator can read them back;
// the analytics component replaces this file and keeps these static entry points.
class AnalyticsManager {
public:
    static void LogLevelStartEvent(int32_t level);
    static void LogLevelCompleteEvent(int32_t level, std::optional<int32_t> score = std::nullopt);
    static void LogLevelFailEvent(int32_t level, std::optional<int32_t> score = std::nullopt);
    static void LogUnlockedEvent();
    // A rewarded video of this reward type was watched to its end, or failed or was skipped.
    static void LogRwWatchedEvent(const std::string& rwName);
    static void LogRwFailedEvent(const std::string& rwName);

    // One recorded call: the operation's name and its arguments.
    struct RecordedCall {
        std::string operation;
        std::optional<int32_t> level;
        std::optional<int32_t> score;

        friend bool operator==(const RecordedCall&, const RecordedCall&) = default;
    };
    [[nodiscard]] static const std::vector<RecordedCall>& RecordedCalls();
    static void ClearRecordedCalls();
};

}  // namespace Tavo::Corrin::Analytics
