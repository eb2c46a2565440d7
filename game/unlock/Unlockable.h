#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/unlock/Requirements.h"

namespace engine {
class BoxCollider;
class SceneObject;
class WorldBar;
class WorldLabel;
}  // namespace engine

namespace Main::Scripts::UnlockSystem {

class IUnlockable;

// What a place (a field, an expansion) asks for before it opens: the requirements, what has
// been paid, the progress display, and the unlock itself. It never touches the player's
// money, petrol or ads: the unlock point takes the payment and reports it through Spend; the
// owner of the place listens to OnUnlock and opens it.
class Unlockable : public engine::Component {
public:
    using Requirements = Velmora::UnlockSystem::Requirements;
    using RequirementType = Requirements::RequirementType;

    // Pays value into the first requirement of that type. True once the place is (or already
    // was) fully paid. A completed Ad requirement does not unlock: the unlock point shows the
    // video first.
    virtual bool Spend(RequirementType type, int32_t value);
    void Unlock();
    void SetAmounts();
    void UpdateVisuals();
    void SetFillBarValue();
    void SetTextValues();
    // Finds the opening hook among the children, inactive ones included.
    void GetUnlockable();
    // The first requirement of that type in list order, or nullptr.
    [[nodiscard]] Requirements* GetRequirementOf(RequirementType type);
    // The first requirement in list order not yet paid in full, or nullptr.
    [[nodiscard]] Requirements* FirstUnmetRequirement();
    void SetCurrentRequirement(RequirementType type);
    // 0 when the place asks for nothing of that type.
    [[nodiscard]] int32_t GetRequiredAmountFrom(RequirementType type) const;
    [[nodiscard]] int32_t RequiredMoney() const;
    void SpendAmountFrom(Requirements& req, int32_t amount);
    // Clears the payments; the place stays unlocked if it was.
    void ResetRequirements();
    void UpdateExpandRequirement();

    // Set once the unlock fired; the unlock point also stores every Spend result here.
    bool isUnlocked = false;
    // The requirement of the last lookup (points into `requirements`); decides which
    // requirement display shows. nullptr until the first lookup.
    Requirements* currentRequirement = nullptr;
    // Scene values. Bar i and label i show requirement i; the parent of the first label is the
    // display that shrinks away on unlock, and the confetti plays above it.
    std::vector<engine::Ref<engine::WorldBar>> fillBars;
    std::vector<engine::Ref<engine::WorldLabel>> remainingTexts;
    engine::Ref<engine::SceneObject> moneyReqCanvas;
    engine::Ref<engine::SceneObject> fieldReqCanvas;
    // Shown for a petrol requirement and for any requirement of a place with several; never
    // hidden here.
    engine::Ref<engine::SceneObject> fieldTrigger;
    // In order; index 0 is the primary requirement: it decides how the unlock point collects
    // payment and it is the one whose progress is saved. Fixed once the scene is built.
    std::vector<Requirements> requirements;
    // Switched off on unlock.
    engine::Ref<engine::BoxCollider> boxCollider;

    // Raised when the place unlocks, before isUnlocked is set.
    engine::Event<> OnUnlock;
    // Raised whenever a Spend call brings a requirement (of any type) to zero remaining.
    engine::Event<> OnMoneyThrowed;

private:
    [[nodiscard]] bool AllMet() const;
    // The parent of the first label: the requirement display.
    [[nodiscard]] engine::SceneObject* RequirementDisplay() const;
    void ShowCurrentCanvas();
    void PlayConfetti();
    // Lets the next unlock point take payment.
    void ReleasePlayer();

    // The opening hook found by GetUnlockable, as the component that implements it.
    engine::Ref<engine::Component> _unlockable;
};

}  // namespace Main::Scripts::UnlockSystem
