#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/graphics/WorldLabel.h"
#include "game/framework/singleton/Singleton.h"

namespace Main::Scripts {

class PlayerAnimationController;
class PlayerModelController;
class PlayerMoney;
class PlayerMovement;
class PlayerTriggerController;
class PlayerVehicleController;
class StackMoney;
class UnlockableFieldController;

// The one character the user steers: the hub that holds its other parts, and the owner of
// the full sign that floats over it while the carried stack is at capacity. Every reference
// is set by the scene.
class Player : public Tavo::Corrin::Singleton<Player> {
public:
    static constexpr const char* MaxText = "MAX";
    static constexpr const char* OverloadedText = "OVERLOADED";

    engine::Ref<PlayerModelController> playerModelController;
    engine::Ref<PlayerMovement> playerMovement;
    engine::Ref<StackMoney> stackMoney;
    engine::Ref<PlayerMoney> playerMoney;
    engine::Ref<PlayerAnimationController> playerAnimationController;
    engine::Ref<PlayerTriggerController> playerTriggerController;
    engine::Ref<PlayerVehicleController> playerVehicleController;
    // The visible character model.
    engine::Ref<engine::SceneObject> model;
    // The field whose gift box the character touched last.
    engine::Ref<UnlockableFieldController> triggeredUnlockableFieldController;
    // The label of the full sign; its parent object is the sign itself.
    engine::Ref<engine::WorldLabel> maxCapacityText;
    // The bank the character entered last, and its ground id.
    engine::Ref<engine::Transform> bank;
    int32_t bankID = 0;
    bool isTriggeredWithHelper = false;
    // While set, unlock points take no payment.
    bool isTriggeredWithBank = false;

    // Raised when the full sign opens.
    engine::Event<> OnOpenedMaxText;

    // Shows the full sign and stops the collecting of notes on continued contact.
    void OpenMaxCapacity();
    // isCondition: keep the sign up while the stack is still full. Either way notes may be
    // collected again.
    void CloseMaxCapacity(bool isCondition);
    void ChangeMaxCapacityPos(float posY);
    void ChangeCapacityText(bool isOverload);
    void ClosePlayerModel();
    void OpenPlayerModel();

protected:
    void OnCreate() override;
    void OnQuit() override;

private:
    // The sign: the label's parent object, or null when no label is set.
    [[nodiscard]] engine::SceneObject* MaxCapacitySign() const;
    [[nodiscard]] bool StackIsFull() const;
};

}  // namespace Main::Scripts
