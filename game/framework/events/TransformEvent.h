#pragma once

#include "engine/core/Transform.h"
#include "game/framework/events/BaseGameEvent.h"
#include "game/framework/events/BaseGameEventListener.h"
#include "game/framework/events/GameEventResponse.h"

namespace TavoCorrin::GameEvents {

// A channel carrying a transform, its response list and its listener.
class TransformEvent final : public BaseGameEvent<engine::Transform*> {};
using TransformResponse = GameEventResponse<engine::Transform*>;
using TransformListener =
    BaseGameEventListener<engine::Transform*, TransformEvent, TransformResponse>;

}  // namespace TavoCorrin::GameEvents
