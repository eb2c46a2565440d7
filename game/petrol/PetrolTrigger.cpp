/*
 * Turns one touch of the character into a collected can. The touch shuts the pick-up area, shrinks
 * the can, sends an icon to the counter, has PetrolManager count the unit and records 0 as the
 * appeared state for the can's field. PetrolAppearAnimation opens the area again through
 * OpenTrigger after a later drop.
 */
#include "game/petrol/PetrolTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/levels/UIManager.h"
#include "game/petrol/PetrolAppearAnimation.h"
#include "game/petrol/PetrolManager.h"
#include "game/petrol/PetrolUI.h"
#include "game/ui/InGameUI.h"
#include "game/ui/haptics/HapticManager.h"

namespace Main::Scripts {
namespace {

constexpr float kShrinkSeconds = 0.5f;

}  // namespace

void PetrolTrigger::OnInteractEnter() {
    // The pick-up area goes off first, so walking out and back in while the can shrinks
    // cannot collect it twice.
    if (trigger) {
        trigger->SetActive(false);
    }
    OnCollectedPetrol.Raise();
    Tavo::Corrin::Haptic::HapticManager::Haptic(Tavo::Corrin::Haptic::HapticType::RigidImpact);
    ClosePetrol();
    SendIconToUI();
    if (PetrolManager* petrol = PetrolManager::Instance()) {
        petrol->OnTakenPetrol.Raise();
    }
    if (petrolAppearAnimation) {
        PlayerPrefKeys::SetPetrolAppeared(0, petrolAppearAnimation->groundID);
    }
}

void PetrolTrigger::OpenTrigger() {
    if (trigger) {
        trigger->SetActive(true);
    }
}

void PetrolTrigger::ClosePetrol() {
    engine::Transform& can =
        petrolAppearAnimation ? petrolAppearAnimation->transform() : transform();
    // The shrink takes half a second, in which the object may go away, so its completion holds a
    // Ref rather than the raw pointer.
    engine::Ref<engine::SceneObject> canObject(can.sceneObject());
    // Ends any tween still running on the can, so that none works against the shrink.
    engine::Tweens::Kill(can);
    // InBack swells the can slightly before it shrinks. Deactivating it at the end lets the next
    // activation run Appear again.
    engine::Tweens::Scale(can, 0.0f, kShrinkSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([canObject] {
            if (canObject) {
                canObject->SetActive(false);
            }
        });
}

void PetrolTrigger::SendIconToUI() {
    auto* uiManager = Tavo::Corrin::UI::UIManager::Instance();
    if (uiManager && uiManager->InGameUI && uiManager->InGameUI->petrolUI) {
        uiManager->InGameUI->petrolUI->DoFieldIconAnimation(true);
    }
}

}  // namespace Main::Scripts
