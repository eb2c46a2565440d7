#include "game/player/PlayerTriggerController.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/money/Money.h"
#include "game/player/IInteractable.h"
#include "game/player/MagnetTrigger.h"
#include "game/player/MoneyTrigger.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerInput.h"
#include "game/unlock/UnlockTrigger.h"
#include "game/upgrades/UpgradeWorldController.h"

namespace Main::Scripts {
namespace {

using GamePlay::InteractionTriggers::UnlockTrigger;
using UI::UpgradeUI::Scripts::WorldUI::UpgradeWorldController;

// The nearest component of type T on the touched object or its ancestors.
template <class T>
T* Touched(const engine::Collider& other) {
    return other.sceneObject().GetComponentInParent<T>();
}

template <class T>
void SetActive(const engine::Ref<T>& part, bool active) {
    if (T* component = part.get()) {
        component->sceneObject().SetActive(active);
    }
}

}  // namespace

void PlayerTriggerController::OnCreate() {
    // Helpers and other movers walk through the character instead of pushing against it.
    if (engine::CharacterController* controller = characterController.get()) {
        controller->SetDetectCollisions(false);
    }
}

void PlayerTriggerController::OnUpdate() {
    // Steering with the keys is the keyboard's press: without it a player who left a screen
    // with the keys would touch nothing until the next click.
    if (canTriggerClickable &&
        (engine::Input::GetMouseButtonDown(0) || PlayerInput::SteeringWithKeys())) {
        canTrigger = true;
        canTriggerClickable = false;
    }
}

void PlayerTriggerController::OnContactStart(engine::Collider& other) {
    if (!canTrigger) {
        return;
    }
    if (IInteractable* interactable = Touched<IInteractable>(other)) {
        interactable->OnInteractEnter();
    }
}

void PlayerTriggerController::OnContactStay(engine::Collider& other) {
    if (!canTrigger) {
        return;
    }
    if (!isMaxCap) {
        if (Money* note = Touched<Money>(other)) {
            note->CollectMoney();
            return;
        }
    }
    if (UnlockTrigger* unlock = Touched<UnlockTrigger>(other)) {
        unlock->OnInteractStay();
        return;
    }
    if (UpgradeWorldController* station = Touched<UpgradeWorldController>(other)) {
        station->OnInteractStay();
    }
}

void PlayerTriggerController::OnContactEnd(engine::Collider& other) {
    // Also while routing is off: a place left while a screen is up must still let go.
    if (UnlockTrigger* unlock = Touched<UnlockTrigger>(other)) {
        unlock->OnInteractExit();
        return;
    }
    if (UpgradeWorldController* station = Touched<UpgradeWorldController>(other)) {
        station->OnInteractExit();
    }
}

void PlayerTriggerController::ChangeMoneyTriggers(bool isMagnet) {
    SetActive(magnetTrigger, isMagnet);
    SetActive(moneyTrigger, !isMagnet);
    ActivateMagnet(isMagnet);
    const Player* player = Player::Instance();
    if (PlayerAnimationController* animation =
            player ? player->playerAnimationController.get() : nullptr) {
        animation->SetMagnetBool(isMagnet);
    }
}

void PlayerTriggerController::ActivateMagnet(bool willActivate) {
    if (engine::SceneObject* model = magnet.get()) {
        model->SetActive(willActivate);
    }
}

}  // namespace Main::Scripts
