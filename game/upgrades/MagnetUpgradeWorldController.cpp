/*
 * Runs a timed magnet: StartCountdown starts the shared magnet timer and returns its finished
 * event, or null when there is no timer, while SwitchOn and SwitchOff go through one helper that
 * flips the player's money triggers.
 */
#include "game/upgrades/MagnetUpgradeWorldController.h"

#include "game/player/Player.h"
#include "game/player/PlayerTriggerController.h"
#include "game/rewards/MagnetTimerController.h"

namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI {
namespace {

void SwitchMagnet(bool isMagnet) {
    Player* player = Player::Instance();
    if (PlayerTriggerController* triggers =
            player ? player->playerTriggerController.get() : nullptr) {
        triggers->ChangeMoneyTriggers(isMagnet);
    }
}

}  // namespace

engine::Event<>* MagnetUpgradeWorldController::StartCountdown() {
    auto* timer = Reward::Skill::MagnetTimerController::Instance();
    if (!timer) {
        return nullptr;
    }
    timer->StartTimer(static_cast<float>(magnetTime));
    // The pointer leads into the timer itself, so it must not outlive that object.
    return &timer->OnTimerFinished;
}

void MagnetUpgradeWorldController::SwitchOn() {
    SwitchMagnet(true);
}

void MagnetUpgradeWorldController::SwitchOff() {
    SwitchMagnet(false);
}

}  // namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI
