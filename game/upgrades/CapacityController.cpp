/*
 * A tap reads the stored capacity level before raising it, then hands ArrangeMoney that earlier
 * level plus one, so a tap at level 3 passes 4.
 */
#include "game/upgrades/CapacityController.h"

#include "game/upgrades/PlayerSaveSystem.h"
#include "game/upgrades/SkillManager.h"
#include "game/upgrades/SkillUpgrades.h"

namespace Main::Scripts::UpgradeButton {

void CapacityController::OnClick() {
    ButtonBase::OnClick();
    const int32_t bought = SkillManager::CurrentCapacityLevel();
    SkillUpgrades::RaiseCapacity();
    ArrangeMoney(static_cast<float>(bought) + 1.0f);
}

void CapacityController::Setting() {
    ArrangeSetting(static_cast<float>(PlayerSaveSystem::GetCapacityValue()));
}

}  // namespace Main::Scripts::UpgradeButton
