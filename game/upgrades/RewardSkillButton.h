#pragma once

#include <string>

#include "game/services/RwManager.h"
#include "game/upgrades/ButtonBase.h"
#include "game/upgrades/RewardedRequest.h"

namespace Main::Scripts::UpgradeButton {

// A skill button paid with one rewarded video under its own reward name: a tap asks for the
// video once, and only a finished video of that name raises the skill. No money is taken.
class RewardSkillButton : public ButtonBase {
public:
    [[nodiscard]] bool isRwCalled() const { return video_.isRwCalled; }

    void OnClick() override;
    void GiveReward(RwManager::RwCallback result, const std::string& rewardName);

protected:
    RewardSkillButton(ButtonType type, const char* rewardName)
        : ButtonBase(type), video_(rewardName) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    RewardedRequest video_;
};

}  // namespace Main::Scripts::UpgradeButton
