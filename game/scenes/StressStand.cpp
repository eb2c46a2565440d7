/*
 * Sets the wallet once at the start, presses the level's start on the first update and refills the
 * carried notes on each update.
 */
#include "game/scenes/StressStand.h"

#include "game/framework/save/GameEconomy.h"
#include "game/levels/UIManager.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/ui/InGameUI.h"

namespace Main::Scripts {

void StressStand::OnStart() {
    using Tavo::Corrin::GameEconomy;
    // The call takes a difference: with 250 in the wallet it adds 999,999,750.
    GameEconomy::AdjustPlayerMoney(kStandBalance - GameEconomy::PlayerMoney());
}

void StressStand::OnUpdate() {
    // The level starts on the first frame every start of the scene has run in.
    if (!started_) {
        auto* ui = Tavo::Corrin::UI::UIManager::Instance();
        if (ui && ui->InGameUI) {
            ui->InGameUI->TapToStart();
        }
        started_ = true;
    }
    Player* player = Player::Instance();
    StackMoney* stack = player ? player->stackMoney.get() : nullptr;
    if (stack && stack->currentObjCount < kCarriedNotes) {
        // Creates only the shortfall: 4,600 carried notes get 400 more.
        stack->CreateFirstMoney(kCarriedNotes - stack->currentObjCount);
    }
}

}  // namespace Main::Scripts
