/*
 * A tap asks for a video, and the result comes back later through the listener set in OnEnable and
 * dropped in OnDisable.
 */
#include "game/upgrades/RewardSkillButton.h"

#include "game/upgrades/SkillUpgrades.h"
#include "game/upgrades/UpgradeButtonManager.h"

namespace Main::Scripts::UpgradeButton {

void RewardSkillButton::OnEnable() {
    ButtonBase::OnEnable();
    video_.Listen([this](RwManager::RwCallback result, const std::string& rewardName) {
        GiveReward(result, rewardName);
    });
}

void RewardSkillButton::OnDisable() {
    video_.Stop();
}

void RewardSkillButton::OnClick() {
    ButtonBase::OnClick();
    video_.Request();
}

void RewardSkillButton::GiveReward(RwManager::RwCallback result, const std::string& rewardName) {
    if (!video_.Grants(result, rewardName)) {
        return;
    }
    SkillUpgrades::Raise(buttonType());
    // The whole panel is refreshed because the money button of the same skill shows a level and
    // price that have just changed.
    if (UpgradeButtonManager* panel = UpgradeButtonManager::Instance()) {
        panel->ButtonSettings();
    }
}

}  // namespace Main::Scripts::UpgradeButton
