/*
 * Passes analytics events to the shared sink under one service name; the level methods are Event
 * with a fixed name.
 */
#include "game/services/publisher/Vorell.h"

#include "game/services/publisher/AnalyticsSink.h"

namespace VorellSDK {
namespace {

void Send(std::string_view name, int32_t level, const Params& parameters) {
    // Without a shared sink, as after Publisher::StopServices, the event is dropped silently, so
    // game code can report events without checking first.
    if (Publisher::AnalyticsSink* sink = Publisher::AnalyticsSink::Shared()) {
        sink->Append(Vorell::kService, name, level, parameters);
    }
}

}  // namespace

void Vorell::Event(std::string_view name, int32_t level, const Params& parameters) {
    Send(name, level, parameters);
}

void Vorell::LevelStarted(int32_t level, const Params& parameters) {
    Send("level_started", level, parameters);
}

void Vorell::LevelCompleted(int32_t level, const Params& parameters) {
    Send("level_completed", level, parameters);
}

void Vorell::LevelFailed(int32_t level, const Params& parameters) {
    Send("level_failed", level, parameters);
}

}  // namespace VorellSDK
