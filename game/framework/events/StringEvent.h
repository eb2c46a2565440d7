#pragma once

#include <string>

#include "game/framework/events/BaseGameEvent.h"
#include "game/framework/events/BaseGameEventListener.h"
#include "game/framework/events/GameEventResponse.h"

namespace TavoCorrin::GameEvents {

// A channel carrying a text, its response list and its listener.
class StringEvent final : public BaseGameEvent<std::string> {};
using StringResponse = GameEventResponse<std::string>;
using StringListener = BaseGameEventListener<std::string, StringEvent, StringResponse>;

}  // namespace TavoCorrin::GameEvents
