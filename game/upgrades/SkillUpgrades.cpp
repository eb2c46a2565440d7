/*
 * Raise sends the skill to one of two helpers that work in the same order: store the new level,
 * report it, then apply it to the running scene. The report reads the level after the increase, so
 * going from 2 to 3 reports 3. When the player or the field manager is absent, the level is still
 * stored and reported.
 */
#include "game/upgrades/SkillUpgrades.h"

#include "game/money/HarvestSpeedManager.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/upgrades/PlayerSaveSystem.h"
#include "game/upgrades/SkillManager.h"

namespace Main::Scripts::UpgradeButton::SkillUpgrades {
namespace {

void RaiseCapacity() {
    SkillManager::IncreaseCapacity();
    ParametricAnalyticsManager::UpgradedPlayerCap(SkillManager::CurrentCapacityLevel());
    if (Player* player = Player::Instance()) {
        if (StackMoney* stack = player->stackMoney.get()) {
            stack->AdjustPlayerCapacity();
        }
        // Called after the stack has taken its new capacity, so the full sign is handled with the
        // raised limit in place.
        player->CloseMaxCapacity(true);
    }
}

void RaiseHarvestSpeed() {
    SkillManager::IncreaseHarvestSpeed();
    ParametricAnalyticsManager::UpgradedGrowthSpeed(SkillManager::CurrentHarvestSpeedLevel());
    if (HarvestSpeedManager* fields = HarvestSpeedManager::Instance()) {
        fields->IncreaseHarvestSpeed();
    }
}

}  // namespace

void Raise(ButtonBase::ButtonType skill) {
    if (skill == ButtonBase::ButtonType::Capacity) {
        RaiseCapacity();
    } else {
        RaiseHarvestSpeed();
    }
}

int32_t LevelOf(ButtonBase::ButtonType skill) {
    return skill == ButtonBase::ButtonType::Capacity ? PlayerSaveSystem::GetCapacityValue()
                                                     : PlayerSaveSystem::GetHarvestSpeedValue();
}

}  // namespace Main::Scripts::UpgradeButton::SkillUpgrades
