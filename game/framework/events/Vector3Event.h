#pragma once

#include <glm/vec3.hpp>

#include "game/framework/events/BaseGameEvent.h"
#include "game/framework/events/BaseGameEventListener.h"
#include "game/framework/events/GameEventResponse.h"

namespace TavoCorrin::GameEvents {

// A channel carrying a three-component vector, its response list and its listener.
class Vector3Event final : public BaseGameEvent<glm::vec3> {};
using Vector3Response = GameEventResponse<glm::vec3>;
using Vector3Listener = BaseGameEventListener<glm::vec3, Vector3Event, Vector3Response>;

}  // namespace TavoCorrin::GameEvents
