#pragma once

#include "game/framework/events/BaseGameEvent.h"
#include "game/framework/events/BaseGameEventListener.h"
#include "game/framework/events/GameEventResponse.h"
#include "game/framework/events/Void.h"

namespace TavoCorrin::GameEvents {

// A channel without a value, its response list and its listener.
class VoidEvent final : public BaseGameEvent<Void> {
public:
    using BaseGameEvent<Void>::Raise;
    void Raise() { Raise(Void{}); }
};
using VoidResponse = GameEventResponse<Void>;
using VoidListener = BaseGameEventListener<Void, VoidEvent, VoidResponse>;

}  // namespace TavoCorrin::GameEvents
