#pragma once

#include "game/upgrades/MoneySkillButton.h"

namespace Main::Scripts::UpgradeButton {

// Buys one more capacity level with carried money, at the price shown.
class CapacityController : public MoneySkillButton {
public:
    CapacityController() : MoneySkillButton(ButtonType::Capacity) {}
};

}  // namespace Main::Scripts::UpgradeButton
