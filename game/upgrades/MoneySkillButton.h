#pragma once

#include "game/upgrades/ButtonBase.h"

namespace Main::Scripts::UpgradeButton {

// A skill button paid with carried money: it shows the level line and the price of the next
// level, and a tap buys that level and takes the price off the stack and the wallet.
class MoneySkillButton : public ButtonBase {
public:
    void OnClick() override;
    void Setting() override;

protected:
    explicit MoneySkillButton(ButtonType type) : ButtonBase(type) {}
};

}  // namespace Main::Scripts::UpgradeButton
