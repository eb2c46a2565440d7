/*
 * Links a bank's entry area to the player and the in-game screen: entering records this bank on
 * the player and opens the panel, leaving closes it. Both are looked up in OnEnable, and entering
 * does nothing when either is absent.
 */
#include "game/bank/BankTrigger.h"

#include "game/bank/BankUI.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/player/Player.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/InGameUI.h"

namespace Main::Scripts {

void BankTrigger::OnEnable() {
    const Tavo::Corrin::UI::UIManager* ui = Tavo::Corrin::UI::UIManager::Instance();
    _inGameUI = ui ? ui->InGameUI : nullptr;
    _player = Player::Instance();
    _playerTriggerController = _player ? _player->playerTriggerController : nullptr;
}

void BankTrigger::OnInteractEnter() {
    auto* hud = _inGameUI.get();
    Player* player = _player.get();
    if (!hud || !player) {
        return;
    }
    // With the panel already open, the player keeps the bank recorded before and no second visit
    // is reported.
    if (const BankUI* panel = hud->bankUI.get(); panel && panel->sceneObject().activeSelf()) {
        return;
    }
    // The bank camera frames the bank the player stands at, so it is known before the panel
    // opens.
    player->bank = transform();
    player->isTriggeredWithBank = true;
    hud->OpenBankUI();
    // BankUI reads this id at each click for its analytics; 0 stands for a bank without a ground.
    player->bankID = groundID ? groundID->id : 0;
    ParametricAnalyticsManager::EnteredBank(player->bankID);
}

void BankTrigger::OnInteractExit() {
    if (auto* hud = _inGameUI.get()) {
        hud->CloseBankUI();
    }
    ParametricAnalyticsManager::ExitedBank(groundID ? groundID->id : 0);
}

}  // namespace Main::Scripts
