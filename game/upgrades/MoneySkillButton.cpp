/*
 * The button's own type picks the skill, and the level is read before Raise changes it, so a tap
 * at level 4 passes 5 to ArrangeMoney.
 */
#include "game/upgrades/MoneySkillButton.h"

#include "game/upgrades/SkillUpgrades.h"

namespace Main::Scripts::UpgradeButton {

void MoneySkillButton::OnClick() {
    ButtonBase::OnClick();
    const int32_t bought = SkillUpgrades::LevelOf(buttonType());
    SkillUpgrades::Raise(buttonType());
    ArrangeMoney(static_cast<float>(bought) + 1.0f);
}

void MoneySkillButton::Setting() {
    ArrangeSetting(static_cast<float>(SkillUpgrades::LevelOf(buttonType())));
}

}  // namespace Main::Scripts::UpgradeButton
