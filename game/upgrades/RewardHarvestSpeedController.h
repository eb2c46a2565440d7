#pragma once

#include "game/upgrades/RewardSkillButton.h"

namespace Main::Scripts::UpgradeButton {

// One more harvest speed level for a watched video.
class RewardHarvestSpeedController : public RewardSkillButton {
public:
    static constexpr const char* HARVESTSPEEDREWARDID = "harvestSpeed_reward_id";
    RewardHarvestSpeedController()
        : RewardSkillButton(ButtonType::HarvestSpeed, HARVESTSPEEDREWARDID) {}
};

}  // namespace Main::Scripts::UpgradeButton
