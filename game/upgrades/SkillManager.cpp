/*
 * Each call goes straight to the stored level, so a read after an increase already gives the new
 * number: from 3, IncreaseCapacity stores 4 and CurrentCapacityLevel returns 4.
 */
#include "game/upgrades/SkillManager.h"

#include "game/framework/utils/MoneyRange.h"
#include "game/upgrades/PlayerSaveSystem.h"

namespace Main::Scripts::UpgradeButton {

int32_t SkillManager::CurrentCapacityLevel() {
    return PlayerSaveSystem::GetCapacityLevel();
}

int32_t SkillManager::CurrentHarvestSpeedLevel() {
    return PlayerSaveSystem::GetHarvestSpeedLevel();
}

// A level at the top of the range stays there instead of wrapping round.
void SkillManager::IncreaseCapacity() {
    PlayerSaveSystem::SetCapacityLevel(Tavo::Corrin::MoneyRange::Sum(CurrentCapacityLevel(), 1));
}

void SkillManager::IncreaseHarvestSpeed() {
    PlayerSaveSystem::SetHarvestSpeedLevel(
        Tavo::Corrin::MoneyRange::Sum(CurrentHarvestSpeedLevel(), 1));
}

void SkillManager::ResetCapacity() {
    // Level 1 is also what the store returns when nothing is saved, so a reset matches a fresh
    // start.
    PlayerSaveSystem::SetCapacityLevel(1);
}

void SkillManager::ResetHarvestSpeed() {
    PlayerSaveSystem::SetHarvestSpeedLevel(1);
}

}  // namespace Main::Scripts::UpgradeButton
