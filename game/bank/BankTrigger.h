#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/IInteractable.h"

namespace Tavo::Corrin::UI::InGame {
class InGameUI;
}

namespace Main::Scripts {

class GroundID;
class Player;
class PlayerTriggerController;

// The entry area of a bank building: walking in opens the bank panel and turns the camera to
// this bank. The player's movement closes the panel again.
class BankTrigger : public engine::Component, public IInteractable {
public:
    // Scene value: the ground the bank stands on; its id names the bank in analytics.
    engine::Ref<GroundID> groundID;

    // The player walked into the area.
    void OnInteractEnter() override;
    void OnInteractStay() {}
    // Closes the bank panel.
    void OnInteractExit();

protected:
    void OnEnable() override;

private:
    engine::Ref<Tavo::Corrin::UI::InGame::InGameUI> _inGameUI;
    engine::Ref<Player> _player;
    engine::Ref<PlayerTriggerController> _playerTriggerController;
};

}  // namespace Main::Scripts
