#pragma once

#include <cstdint>
#include <string_view>

#include "game/services/publisher/Params.h"

namespace VorellSDK {

// The publisher's analytics client: events and level events, each kept as one line of the
// analytics file (service "vorell"). An absent parameter set is an empty one.
class Vorell {
public:
    static constexpr std::string_view kService = "vorell";

    static void Event(std::string_view name, int32_t level, const Params& parameters = {});
    static void LevelStarted(int32_t level, const Params& parameters = {});
    static void LevelCompleted(int32_t level, const Params& parameters = {});
    static void LevelFailed(int32_t level, const Params& parameters = {});
};

}  // namespace VorellSDK
