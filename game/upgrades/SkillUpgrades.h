#pragma once

#include <cstdint>

#include "game/upgrades/ButtonBase.h"

namespace Main::Scripts::UpgradeButton {

// What one more skill level does, whichever way it was paid for: the level goes up (stored),
// the step is reported and the effect is applied at once. Capacity: the player's stack holds
// one more capacity step and the full sign drops when there is room. Harvest speed: every
// field grows its notes faster.
namespace SkillUpgrades {
void Raise(ButtonBase::ButtonType skill);
// The skill's stored level.
[[nodiscard]] int32_t LevelOf(ButtonBase::ButtonType skill);
}  // namespace SkillUpgrades

}  // namespace Main::Scripts::UpgradeButton
