#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "game/bank/BankUI.h"

namespace Main::Scripts {
class CameraManager;
class HelperPromptUI;
class HelperStateMachine;
class PetrolUI;
class Player;
class PlayerMovement;
class PlayerTriggerController;
}  // namespace Main::Scripts

namespace Main::Scripts::GamePlay::GiftBox::GiftBoxUI {
class GiftBoxUIController;
}

namespace Main::Scripts::UI {
class BonusCashUI;
}

namespace Tavo::Corrin {
class FillBar;
}

namespace Tavo::Corrin::UI::InGame {

// The gameplay screen. It starts the level on the first tap or joystick push, shows the level
// number, owns the success and fail panels, and opens and closes the modal screens (bank,
// helper prompt). Every modal screen follows one pattern: on open the secondary widgets are
// hidden (CloseAllUI) and the player's contact interactions are suspended; on close the
// bonus-cash offer and the world-map button come back (OpenAllUI) and contact interactions
// are re-armed for the user's next touch.
//
// Fixed child names looked up at start: "LevelBar" (with a text), "FullscreenTapToStart"
// (with an event trigger), "FullscreenFail" and "FullscreenSuccess" (each with a button).
class InGameUI : public engine::Component {
public:
    // Scene values.
    engine::Ref<engine::FloatingJoystick> floatingJoystick;
    engine::Ref<Main::Scripts::GamePlay::GiftBox::GiftBoxUI::GiftBoxUIController>
        giftBoxUIController;
    engine::Ref<Main::Scripts::BankUI> bankUI;
    engine::Ref<Main::Scripts::HelperPromptUI> helperPromptUI;
    engine::Ref<Main::Scripts::PetrolUI> petrolUI;
    // Where flying petrol icons go.
    engine::Ref<engine::Transform> petrolIcon;
    engine::Ref<Main::Scripts::UI::BonusCashUI> bonusCashUI;
    // The button that opens the world map.
    engine::Ref<engine::SceneObject> worldMapUI;
    std::vector<engine::Ref<engine::SceneObject>> spinnerArray;

    // Found at start.
    engine::Ref<engine::Transform> InGameUIPanel;
    engine::Ref<engine::EventTrigger> tapToStartEventTrigger;
    engine::Ref<engine::Button> tapToRetryBtn;
    engine::Ref<engine::Button> tapToContinueBtn;
    engine::Ref<engine::SceneObject> successPanel;
    engine::Ref<engine::SceneObject> failPanel;
    engine::Ref<engine::Text> levelText;
    // Found the first time FillBar() is asked.
    engine::Ref<Tavo::Corrin::FillBar> fillBar;

    // One-shot guards: level start, scene reload, first joystick push.
    bool isStarted = false;
    bool isTyringLoadScene = false;
    bool isEntered = false;

    // Raised once, when the level starts.
    engine::Event<> OnLevelStart;

    // Once only: raises OnLevelStart, hides the tap-to-start area, starts the level.
    void TapToStart();
    // Shows the success panel and hides the secondary widgets.
    void OpenSuccessPanel();
    void OpenFailPanel();
    // Once only (shared guard): reload the current level's scene.
    void TapToContinue();
    void TapToRetry();
    // Turns the camera to the bank and shows its panel; contacts are suspended meanwhile.
    void OpenBankUI();
    // Gives the view back, hides the panel; contacts resume at the user's next touch.
    void CloseBankUI();
    // Nothing while the prompt is shown; else stops the player and shows the prompt.
    void OpenHelperPromptUI(Main::Scripts::HelperStateMachine& helper);
    void CloseHelperPromptUI();
    // Hides the petrol widget, the money counter and the bonus-cash offer.
    void CloseAllUI();
    // Shows the bonus-cash offer once it is earned ("firstCapacity" 1) and the world-map
    // button.
    void OpenAllUI();
    void OpenAllSpinners();
    // The HUD's fill bar, found among the children the first time; nullptr (with a log line)
    // when there is none.
    [[nodiscard]] Tavo::Corrin::FillBar* FillBar();

protected:
    // Caches the player's parts and the camera manager; listens for the first full stack
    // ("firstCapacity").
    void OnCreate() override;
    // Finds the fixed children, shows the level number and binds the buttons.
    void OnStart() override;
    // Watches for the first joystick push.
    void OnUpdate() override;

private:
    void SuspendContacts() const;
    void RearmContacts() const;

    engine::Ref<Main::Scripts::Player> _player;
    engine::Ref<Main::Scripts::PlayerTriggerController> _playerTriggerController;
    engine::Ref<Main::Scripts::PlayerMovement> _playerMovement;
    engine::Ref<Main::Scripts::CameraManager> _cameraManager;

    engine::Subscription tapToStart_;
    engine::Subscription tapToRetry_;
    engine::Subscription tapToContinue_;
    engine::Subscription firstCapacity_;
};

}  // namespace Tavo::Corrin::UI::InGame
