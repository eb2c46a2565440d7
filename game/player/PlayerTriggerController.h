#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CharacterController;
class Collider;
class SceneObject;
}  // namespace engine

namespace Main::Scripts {

class MagnetTrigger;
class MoneyTrigger;

// Routes the contacts of the character's trigger volume to what it touches: the start of a
// contact to any IInteractable, continued contact to notes, unlock points and upgrade
// stations (in that order), the end of a contact to unlock points and upgrade stations.
//
// Screens switch routing off (canTrigger false) when they open and ask for it back
// (canTriggerClickable true) when they close; it resumes at the user's next touch, so the
// character does not re-enter the place it is standing on.
class PlayerTriggerController : public engine::Component {
public:
    // The character is being served by an unlock point; one point serves it at a time.
    [[nodiscard]] bool isTriggered() const { return _isTriggered; }
    void SetIsTriggered(bool value) { _isTriggered = value; }

    bool canTrigger = true;
    // The carried stack is full: continued contact collects no notes.
    bool isMaxCap = false;
    // canTrigger goes back on at the next touch.
    bool canTriggerClickable = false;
    // The two trigger volumes, children of the character; exactly one is active.
    engine::Ref<MagnetTrigger> magnetTrigger;
    engine::Ref<MoneyTrigger> moneyTrigger;
    engine::Ref<engine::CharacterController> characterController;
    // The magnet model shown on the character.
    engine::Ref<engine::SceneObject> magnet;

    // Swaps the normal volume for the wider magnet volume (or back) and shows the magnet.
    void ChangeMoneyTriggers(bool isMagnet);
    // Shows or hides the magnet model only.
    void ActivateMagnet(bool willActivate);

    void OnContactStart(engine::Collider& other) override;
    void OnContactStay(engine::Collider& other) override;
    void OnContactEnd(engine::Collider& other) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool _isTriggered = false;
};

}  // namespace Main::Scripts
