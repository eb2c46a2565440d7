#pragma once

#include <string>

#include "engine/event/Event.h"
#include "game/services/RwManager.h"
#include "game/upgrades/RewardedRequest.h"
#include "game/upgrades/UpgradeWorldController.h"

namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI {

// A station that grants a timed power-up for one rewarded video under its own reward name.
// Opening it asks for the video once; a finished video starts the power-up's countdown and
// then switches the effect on, and the countdown's end switches it off again.
class VideoUpgradeWorldController : public UpgradeWorldController {
public:
    [[nodiscard]] bool isRwCalled() const { return video_.isRwCalled; }

    void OnOpen() override;
    void GiveReward(RwManager::RwCallback result, const std::string& rewardName);
    void TimerFinished();

protected:
    explicit VideoUpgradeWorldController(const char* rewardName) : video_(rewardName) {}

    void OnEnable() override;
    void OnDisable() override;

    // Restarts the countdown and hands back its end event, or nullptr without a countdown.
    virtual engine::Event<>* StartCountdown() = 0;
    virtual void SwitchOn() = 0;
    virtual void SwitchOff() = 0;

private:
    UpgradeButton::RewardedRequest video_;
    engine::Subscription timerFinished_;
};

}  // namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI
