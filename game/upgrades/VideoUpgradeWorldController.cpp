#include "game/upgrades/VideoUpgradeWorldController.h"

namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI {

void VideoUpgradeWorldController::OnEnable() {
    video_.Listen([this](RwManager::RwCallback result, const std::string& rewardName) {
        GiveReward(result, rewardName);
    });
}

void VideoUpgradeWorldController::OnDisable() {
    video_.Stop();
}

void VideoUpgradeWorldController::OnOpen() {
    video_.Request();
}

void VideoUpgradeWorldController::GiveReward(RwManager::RwCallback result,
                                             const std::string& rewardName) {
    if (!video_.Grants(result, rewardName)) {
        return;
    }
    // Starting the countdown closes a running one, whose end switches the effect off: the
    // effect goes on only after that.
    if (engine::Event<>* finished = StartCountdown()) {
        timerFinished_ = finished->Subscribe([this] { TimerFinished(); });
    }
    SwitchOn();
}

void VideoUpgradeWorldController::TimerFinished() {
    SwitchOff();
    timerFinished_.Reset();
}

}  // namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI
