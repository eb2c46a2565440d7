#pragma once

#include "game/upgrades/ButtonBase.h"

namespace Main::Scripts::UpgradeButton {

// Buys one more harvest speed level with carried money, at the price shown.
class HarvestSpeedController : public ButtonBase {
public:
    HarvestSpeedController() : ButtonBase(ButtonType::HarvestSpeed) {}
    void OnClick() override;
    void Setting() override;
};

}  // namespace Main::Scripts::UpgradeButton
