#pragma once

namespace TavoCorrin::GameEvents {

// The payload of a channel that carries no value.
struct Void {};

}  // namespace TavoCorrin::GameEvents
