/*
 * A tap notes the stored harvest speed level first, raises it, and then settles the money with the
 * noted level plus one: a tap at level 2 passes 3.
 */
#include "game/upgrades/HarvestSpeedController.h"

#include "game/upgrades/PlayerSaveSystem.h"
#include "game/upgrades/SkillManager.h"
#include "game/upgrades/SkillUpgrades.h"

namespace Main::Scripts::UpgradeButton {

void HarvestSpeedController::OnClick() {
    ButtonBase::OnClick();
    const int32_t bought = SkillManager::CurrentHarvestSpeedLevel();
    SkillUpgrades::RaiseHarvestSpeed();
    ArrangeMoney(static_cast<float>(bought) + 1.0f);
}

void HarvestSpeedController::Setting() {
    ArrangeSetting(static_cast<float>(PlayerSaveSystem::GetHarvestSpeedValue()));
}

}  // namespace Main::Scripts::UpgradeButton
