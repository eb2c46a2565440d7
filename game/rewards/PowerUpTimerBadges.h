#pragma once

#include "engine/core/Transform.h"

namespace Reward::Skill {

// The hoverboard ("HoverTimer") and magnet ("MagnetTimer") countdowns on the HUD, down the
// left side under the money readout: each a round badge with a fill that empties and the
// seconds left, hidden while its power-up is off.
void BuildPowerUpTimerBadges(engine::Transform& hud);

}  // namespace Reward::Skill
