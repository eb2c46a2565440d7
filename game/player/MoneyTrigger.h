#pragma once

#include "engine/core/Component.h"

namespace Main::Scripts {

// Marks the character's normal trigger volume.
class MoneyTrigger final : public engine::Component {};

}  // namespace Main::Scripts
