/*
 * Forwards events to the shared analytics sink, without a level, while collection is on.
 */
#include "game/services/publisher/MobileAnalytics.h"

#include "game/services/publisher/AnalyticsSink.h"

namespace Publisher {

void MobileAnalytics::CheckAndFixDependencies(const std::function<void(int status)>& done) {
    done(0);
}

void MobileAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    collectionEnabled = enabled;
}

void MobileAnalytics::LogEvent(std::string_view name, const VorellSDK::Params& parameters) {
    if (!collectionEnabled) {
        return;
    }
    // Looked up for each event, so a sink set or replaced later is picked up; without one the
    // event is dropped.
    if (AnalyticsSink* sink = AnalyticsSink::Shared()) {
        sink->Append(kService, name, std::nullopt, parameters);
    }
}

}  // namespace Publisher
