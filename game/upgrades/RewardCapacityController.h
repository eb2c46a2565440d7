#pragma once

#include "game/upgrades/RewardSkillButton.h"

namespace Main::Scripts::UpgradeButton {

// One more capacity level for a watched video.
class RewardCapacityController : public RewardSkillButton {
public:
    static constexpr const char* CAPACITYREWARDID = "capacity_reward_id";
    RewardCapacityController() : RewardSkillButton(ButtonType::Capacity, CAPACITYREWARDID) {}
};

}  // namespace Main::Scripts::UpgradeButton
