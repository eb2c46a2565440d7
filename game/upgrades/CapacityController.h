#pragma once

#include "game/upgrades/ButtonBase.h"

namespace Main::Scripts::UpgradeButton {

// Buys one more capacity level with carried money, at the price shown.
class CapacityController : public ButtonBase {
public:
    CapacityController() : ButtonBase(ButtonType::Capacity) {}
    void OnClick() override;
    void Setting() override;
};

}  // namespace Main::Scripts::UpgradeButton
