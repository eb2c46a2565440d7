#pragma once

namespace Main::Scripts::UpgradeButton {

// What one more skill level does, whichever way it was paid for: the level goes up (stored),
// the step is reported and the effect is applied at once.
namespace SkillUpgrades {
// The player's stack holds one more capacity step; the full sign drops when there is room.
void RaiseCapacity();
// Every field grows its notes faster.
void RaiseHarvestSpeed();
}  // namespace SkillUpgrades

}  // namespace Main::Scripts::UpgradeButton
