#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/player/IInteractable.h"

namespace engine {
class SceneObject;
}

namespace Main::Scripts {

class PetrolAppearAnimation;

// The pick-up area of a petrol can: walking into it collects the can.
class PetrolTrigger : public engine::Component, public IInteractable {
public:
    // The character walked into the can.
    void OnInteractEnter() override;
    // Activates the pick-up area.
    void OpenTrigger();
    // Shrinks the can away and deactivates it.
    void ClosePetrol();
    // Flies a petrol icon into the counter.
    void SendIconToUI();

    // Raised when the can is picked up.
    engine::Event<> OnCollectedPetrol;
    // Scene values: the pick-up area (inactive until the can has landed) and the can.
    engine::Ref<engine::SceneObject> trigger;
    engine::Ref<PetrolAppearAnimation> petrolAppearAnimation;
};

}  // namespace Main::Scripts
