#pragma once

#include <functional>
#include <string_view>

#include "game/services/publisher/Params.h"

namespace Publisher {

// The mobile analytics service: events with ordered typed parameters, kept as lines of the
// analytics file (service "mobile"). Collection starts switched off, as the service does.
class MobileAnalytics {
public:
    static constexpr std::string_view kService = "mobile";

    // Answers at once with status 0 (every dependency available).
    static void CheckAndFixDependencies(const std::function<void(int status)>& done);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    [[nodiscard]] static bool IsCollectionEnabled() { return collectionEnabled; }
    // Dropped while collection is off.
    static void LogEvent(std::string_view name, const VorellSDK::Params& parameters = {});

private:
    static inline bool collectionEnabled = false;
};

}  // namespace Publisher
