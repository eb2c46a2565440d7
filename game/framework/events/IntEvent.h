#pragma once

#include <cstdint>

#include "game/framework/events/BaseGameEvent.h"
#include "game/framework/events/BaseGameEventListener.h"
#include "game/framework/events/GameEventResponse.h"

namespace TavoCorrin::GameEvents {

// A channel carrying a 32-bit integer, its response list and its listener.
class IntEvent final : public BaseGameEvent<int32_t> {};
using IntResponse = GameEventResponse<int32_t>;
using IntListener = BaseGameEventListener<int32_t, IntEvent, IntResponse>;

}  // namespace TavoCorrin::GameEvents
