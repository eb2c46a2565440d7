#pragma once

#include "game/framework/events/BaseGameEvent.h"
#include "game/framework/events/BaseGameEventListener.h"
#include "game/framework/events/GameEventResponse.h"

namespace TavoCorrin::GameEvents {

// A channel carrying a float, its response list and its listener.
class FloatEvent final : public BaseGameEvent<float> {};
using FloatResponse = GameEventResponse<float>;
using FloatListener = BaseGameEventListener<float, FloatEvent, FloatResponse>;

}  // namespace TavoCorrin::GameEvents
