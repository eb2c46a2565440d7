/*
 * Runs a timed hoverboard ride: StartCountdown starts the shared hover timer and returns its
 * finished event, while SwitchOn and SwitchOff open and close the vehicle through the player.
 * Without a timer the event is null, and without a player or vehicle controller the switches do
 * nothing.
 */
#include "game/upgrades/HoverRewardUpgradeWorldController.h"

#include "game/player/Player.h"
#include "game/player/PlayerVehicleController.h"
#include "game/rewards/HoverTimerController.h"

namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI {
namespace {

[[nodiscard]] PlayerVehicleController* Vehicles() {
    Player* player = Player::Instance();
    return player ? player->playerVehicleController.get() : nullptr;
}

}  // namespace

engine::Event<>* HoverRewardUpgradeWorldController::StartCountdown() {
    auto* timer = Reward::Skill::HoverTimerController::Instance();
    if (!timer) {
        return nullptr;
    }
    timer->StartTimer(static_cast<float>(hoverboardTime));
    return &timer->OnTimerFinished;
}

void HoverRewardUpgradeWorldController::SwitchOn() {
    if (PlayerVehicleController* vehicles = Vehicles()) {
        vehicles->OpenHoverboard();
    }
}

void HoverRewardUpgradeWorldController::SwitchOff() {
    if (PlayerVehicleController* vehicles = Vehicles()) {
        // CloseVehicles hands back a routine, so it has to be started on this component.
        StartRoutine(vehicles->CloseVehicles(false));
    }
}

}  // namespace Main::Scripts::UI::UpgradeUI::Scripts::WorldUI
