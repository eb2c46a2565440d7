#pragma once

#include "engine/core/Component.h"

namespace Main::Scripts {

// Marks the character's wider trigger volume, active while the magnet power-up runs.
class MagnetTrigger final : public engine::Component {};

}  // namespace Main::Scripts
