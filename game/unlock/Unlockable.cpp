/*
 * Keeps what has been paid toward a place and opens it once its requirements are met. Spend adds a
 * payment to the first requirement of the given type, refreshes bars and labels and, when nothing
 * is owed any more, calls Unlock unless that payment was for a video. Unlock tells listeners and
 * the opening hook, shuts the place's collider, frees the player and shrinks the display away.
 * `currentRequirement` points into `requirements`, so that vector must not grow or be reordered
 * while the pointer is in use. GetUnlockable has to run before Unlock for the hook to be called.
 */
#include "game/unlock/Unlockable.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "game/framework/pool/ParticleManager.h"
#include "game/framework/utils/ExtensionFunctions.h"
#include "game/framework/utils/Helper.h"
#include "game/framework/utils/MoneyRange.h"
#include "game/player/Player.h"
#include "game/player/PlayerTriggerController.h"
#include "game/ui/haptics/HapticManager.h"
#include "game/unlock/IUnlockable.h"

namespace Main::Scripts::UnlockSystem {
namespace {

using Tavo::Corrin::Haptic::HapticManager;
using Tavo::Corrin::Haptic::HapticType;

constexpr float kDisplayShrinkSeconds = 0.1f;

// Scene references may be left unset; such an object is skipped.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

bool Unlockable::Spend(RequirementType type, int32_t value) {
    // An open place takes no more payment: Spent stays as it is and the caller hears that the
    // place is paid.
    if (isUnlocked) {
        return true;
    }
    currentRequirement = GetRequirementOf(type);
    if (!currentRequirement) {
        return false;
    }
    Requirements& paid = *currentRequirement;
    // Held in range: at far levels a price sits at the top, and its last note would wrap.
    paid.Spent = Tavo::Corrin::MoneyRange::Sum(paid.Spent, value);
    // With 100 required and 60 spent, a payment of 30 gives 90 and stops here. A further 30 gives
    // 120, which goes on below and is cut back to 100.
    if (paid.Remaining() > 0) {
        SetFillBarValue();
        SetTextValues();
        return false;
    }
    // Raised before `met` is set and Spent is cut back, so a listener that reads the requirement
    // now can still see an overshoot such as 120 of 100.
    OnMoneyThrowed.Raise();
    paid.met = true;
    paid.Spent = paid.requiredAmount;
    if (AllMet()) {
        SetFillBarValue();
        SetTextValues();
        // A completed video requirement waits for the video itself before the place opens.
        if (type != RequirementType::Ad) {
            Unlock();
        }
        return true;
    }
    // The display moves on to what is still owed, not back to a price already paid.
    currentRequirement = FirstUnmetRequirement();
    // The pointer is not null here, since AllMet has just failed.
    SetFillBarValue();
    SetTextValues();
    return false;
}

// Listeners and the hook run first, while isUnlocked is still false and the collider still on.
// Nothing here tests isUnlocked, so a direct caller decides that it runs once; Spend is covered by
// its own early return.
void Unlockable::Unlock() {
    HapticManager::Haptic(HapticType::RigidImpact);
    OnUnlock.Raise();
    // The cast of an empty reference gives null, so a place without a hook still opens.
    if (auto* hook = dynamic_cast<IUnlockable*>(_unlockable.get())) {
        hook->CoolUnlock();
    }
    PlayConfetti();
    if (boxCollider) {
        boxCollider->SetEnabled(false);
    }
    isUnlocked = true;
    SetTextValues();
    UpdateExpandRequirement();
    ReleasePlayer();
    if (engine::SceneObject* display = RequirementDisplay()) {
        // The callback runs after this method has returned, so it holds its own reference and
        // tests it before hiding the display.
        engine::Ref<engine::SceneObject> shrinking(display);
        engine::Tweens::Scale(display->transform(), 0.0f, kDisplayShrinkSeconds)
            .OnComplete([shrinking] {
                if (shrinking) {
                    shrinking->SetActive(false);
                }
            });
    }
}

void Unlockable::SetAmounts() {
    SetFillBarValue();
    SetTextValues();
}

void Unlockable::UpdateVisuals() {
    SetFillBarValue();
    SetTextValues();
}

void Unlockable::SetFillBarValue() {
    // The scene lists may differ in length; a bar without a requirement, or the reverse, is left
    // out.
    const size_t count = std::min(fillBars.size(), requirements.size());
    for (size_t i = 0; i < count; ++i) {
        const Requirements& requirement = requirements[i];
        // A zero price would make the division below yield NaN or infinity, so that bar keeps its
        // last fill.
        if (requirement.requiredAmount == 0) {
            Tavo::Corrin::Helper::LogWarning("Zero Divide", sceneObject());
            continue;
        }
        if (engine::WorldBar* bar = fillBars[i].get()) {
            // Both sides are cast because whole-number division would show 0 until the price is
            // full; 30 of 120 gives 0.25.
            bar->fill = static_cast<float>(requirement.Spent) /
                        static_cast<float>(requirement.requiredAmount);
        }
    }
}

void Unlockable::SetTextValues() {
    // Just the first requirement is looked at: when it is a video, labels and canvases stay as
    // they are, whatever follows it in the list.
    if (requirements.empty() || requirements.front().requirementType == RequirementType::Ad) {
        return;
    }
    const size_t count = std::min(remainingTexts.size(), requirements.size());
    for (size_t i = 0; i < count; ++i) {
        engine::WorldLabel* label = remainingTexts[i].get();
        if (!label) {
            continue;
        }
        const Requirements& requirement = requirements[i];
        // Money counts down to what is still owed, other types count up: 3 paid of 10 reads
        // "3/10".
        label->text = requirement.requirementType == RequirementType::Money
                          ? Tavo::Corrin::ExtensionFunctions::FormatMoney(requirement.Remaining())
                          : fmt::format("{}/{}", requirement.Spent, requirement.requiredAmount);
    }
    ShowCurrentCanvas();
}

void Unlockable::ShowCurrentCanvas() {
    // Null before the first lookup and after a lookup of a type the place does not ask for; the
    // canvases then keep their state.
    if (!currentRequirement) {
        return;
    }
    if (currentRequirement->requirementType == RequirementType::Petrol) {
        SetShown(fieldReqCanvas, true);
        SetShown(moneyReqCanvas, false);
        SetShown(fieldTrigger, true);
        return;
    }
    if (requirements.size() > 1) {
        SetShown(fieldTrigger, true);
    }
    SetShown(fieldReqCanvas, false);
    SetShown(moneyReqCanvas, true);
}

void Unlockable::GetUnlockable() {
    // Cleared first, so that a search without a match leaves no hook from an earlier call.
    _unlockable.Reset();
    for (engine::Component* component :
         sceneObject().GetComponentsInChildren<engine::Component>(true)) {
        if (dynamic_cast<IUnlockable*>(component)) {
            _unlockable = component;
            return;
        }
    }
}

Unlockable::Requirements* Unlockable::GetRequirementOf(RequirementType type) {
    const auto found =
        std::find_if(requirements.begin(), requirements.end(),
                     [type](const Requirements& r) { return r.requirementType == type; });
    return found == requirements.end() ? nullptr : &*found;
}

Unlockable::Requirements* Unlockable::FirstUnmetRequirement() {
    const auto found = std::find_if(requirements.begin(), requirements.end(),
                                    [](const Requirements& r) { return !r.met; });
    return found == requirements.end() ? nullptr : &*found;
}

// Changes the selection alone; the canvases follow at the next SetTextValues.
void Unlockable::SetCurrentRequirement(RequirementType type) {
    currentRequirement = GetRequirementOf(type);
}

int32_t Unlockable::GetRequiredAmountFrom(RequirementType type) const {
    for (const Requirements& requirement : requirements) {
        if (requirement.requirementType == type) {
            return requirement.requiredAmount;
        }
    }
    return 0;
}

int32_t Unlockable::RequiredMoney() const {
    return GetRequiredAmountFrom(RequirementType::Money);
}

// Adds to Spent without setting `met`, refreshing the display, raising an event or unlocking; a
// caller that needs those has to see to them.
void Unlockable::SpendAmountFrom(Requirements& req, int32_t amount) {
    req.Spent = Tavo::Corrin::MoneyRange::Sum(req.Spent, amount);
}

// Neither the display nor `currentRequirement` is touched, so the old amounts stay visible until
// the next refresh.
void Unlockable::ResetRequirements() {
    for (Requirements& requirement : requirements) {
        requirement.met = false;
        requirement.Spent = 0;
    }
}

// Does nothing while the first requirement is unpaid, so an Unlock called ahead of payment leaves
// the bars where they were.
void Unlockable::UpdateExpandRequirement() {
    if (!requirements.empty() && requirements.front().met) {
        SetFillBarValue();
        SetTextValues();
    }
}

// True for an empty list, but Spend cannot get here with one: its lookup has already failed.
bool Unlockable::AllMet() const {
    return std::all_of(requirements.begin(), requirements.end(),
                       [](const Requirements& r) { return r.met; });
}

// Null without a first label or when that label has no parent; Unlock then skips the shrinking.
engine::SceneObject* Unlockable::RequirementDisplay() const {
    const engine::WorldLabel* first =
        remainingTexts.empty() ? nullptr : remainingTexts.front().get();
    engine::Transform* parent = first ? first->transform().parent() : nullptr;
    return parent ? &parent->sceneObject() : nullptr;
}

void Unlockable::PlayConfetti() {
    Tavo::Corrin::ParticleManager* particles = Tavo::Corrin::ParticleManager::Instance();
    const engine::WorldLabel* first =
        remainingTexts.empty() ? nullptr : remainingTexts.front().get();
    if (!particles || !first) {
        return;
    }
    // One unit above the label, with the identity rotation; glm's quaternion constructor takes w
    // first.
    const glm::vec3 above = first->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
    particles->InstantVFX(particles->confetti, above, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), nullptr);
}

void Unlockable::ReleasePlayer() {
    Player* player = Player::Instance();
    if (PlayerTriggerController* trigger =
            player ? player->playerTriggerController.get() : nullptr) {
        trigger->SetIsTriggered(false);
    }
}

}  // namespace Main::Scripts::UnlockSystem
