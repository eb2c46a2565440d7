/*
 * Keeps the petrol count in totalPetrol and in the saved preferences in step. Raising
 * OnTakenPetrol runs CalculateTotalSquareFeet, which adds one unit, saves and reports to
 * analytics. SpendPetrol goes the other way and also refreshes the counter on screen.
 */
#include "game/petrol/PetrolManager.h"

#include "engine/core/SceneObject.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/save/SaveManager.h"
#include "game/levels/UIManager.h"
#include "game/petrol/PetrolUI.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/ui/InGameUI.h"
#include "game/unlock/ExpandController.h"
#include "game/unlock/Unlockable.h"

namespace Main::Scripts {

void PetrolManager::OnCreate() {
    takenPetrol_ = OnTakenPetrol.Subscribe([this] { CalculateTotalSquareFeet(); });
    // Loaded before the refresh, because the counter's text is read from totalPetrol.
    totalPetrol = PlayerPrefKeys::GetPetrol();
    RefreshCounter();
}

void PetrolManager::CalculateTotalSquareFeet() {
    // The counter is not refreshed here; PetrolUI shows the new count when the flying icon lands.
    // With 3 units paid into the expansion and 2 held after this can, 5 is reported.
    ++totalPetrol;
    PlayerPrefKeys::SetPetrol(totalPetrol);
    // All petrol taken in this level: what the main expansion holds already plus what is held.
    ParametricAnalyticsManager::TakenPetrol(PetrolPaidIntoExpansion() + totalPetrol);
}

bool PetrolManager::SpendPetrol() {
    if (totalPetrol <= 0) {
        return false;
    }
    --totalPetrol;
    PlayerPrefKeys::SetPetrol(totalPetrol);
    RefreshCounter();
    // Raised last, so handlers find the count already lowered and saved.
    OnSpentPetrol.Raise();
    return true;
}

int32_t PetrolManager::PetrolPaidIntoExpansion() {
    const SaveManager* saveManager = SaveManager::Instance();
    // A missing link on the way to the petrol requirement counts as nothing paid, so analytics
    // then gets just the petrol held.
    if (!saveManager || saveManager->grounds.empty() || !saveManager->grounds.front()) {
        return 0;
    }
    const auto* expansion =
        saveManager->grounds.front()->sceneObject().GetComponent<ExpandController>();
    UnlockSystem::Unlockable* unlockable = expansion ? expansion->unlockable.get() : nullptr;
    // Its petrol requirement, wherever it sits: the expansion may ask its money first.
    const auto* petrol =
        unlockable ? unlockable->GetRequirementOf(UnlockSystem::Unlockable::RequirementType::Petrol)
                   : nullptr;
    return petrol ? petrol->Spent : 0;
}

void PetrolManager::RefreshCounter() {
    auto* uiManager = Tavo::Corrin::UI::UIManager::Instance();
    if (uiManager && uiManager->InGameUI && uiManager->InGameUI->petrolUI) {
        uiManager->InGameUI->petrolUI->ChangeFieldText();
    }
}

}  // namespace Main::Scripts
