#pragma once

#include "game/upgrades/MoneySkillButton.h"

namespace Main::Scripts::UpgradeButton {

// Buys one more harvest speed level with carried money, at the price shown.
class HarvestSpeedController : public MoneySkillButton {
public:
    HarvestSpeedController() : MoneySkillButton(ButtonType::HarvestSpeed) {}
};

}  // namespace Main::Scripts::UpgradeButton
