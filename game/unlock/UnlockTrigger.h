#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"
#include "game/player/IInteractable.h"
#include "game/services/RwManager.h"
#include "game/unlock/FlightReserve.h"
#include "game/unlock/Requirements.h"

namespace engine {
class Transform;
}

namespace Main::Scripts {
class GroundID;
class Player;
class PlayerMoney;
class PlayerTriggerController;
class StackMoney;
}  // namespace Main::Scripts

namespace Main::Scripts::UnlockSystem {
class Unlockable;
}

namespace Main::Scripts::GamePlay::InteractionTriggers {

// The payment point in front of a locked place. While the player stands in it with no finger
// on the screen it pays the place's primary requirement unit by unit, faster the longer the
// player stands: notes off the carried stack, petrol, or ticks of a bar that end in a
// rewarded video. What has been paid is saved after every unit.
class UnlockTrigger : public engine::Component, public IInteractable {
public:
    using RequirementType = Velmora::UnlockSystem::Requirements::RequirementType;

    // Routed by the player's trigger controller: contact start, every physics step of the
    // contact, contact end.
    void OnInteractEnter() override;
    void OnInteractStay();
    void OnInteractExit();

    // Selects the place's first requirement of that type; true when it exists and is unpaid.
    [[nodiscard]] bool Eligible(RequirementType type);
    void RewardedAdResultCallback(RwManager::RwCallback result, const std::string& rewardName);
    // Unlocks the place at once.
    void GiveReward();
    // Loads the amount already paid toward the place.
    void SetRemainMoney();
    // Units paid in one step after standing `standSeconds`: floor(t^2) + 1, at most 400, so
    // paying speeds up the longer the player stands and a very long stand stays cheap.
    [[nodiscard]] static int32_t UnitsPerStep(float standSeconds);

    // The value of one note, read when the point is created.
    int32_t moneyValue = 0;
    // Scene values.
    engine::Ref<UnlockSystem::Unlockable> unlockable;
    engine::Ref<GroundID> groundID;
    // The petrol icon of the in-game screen, where falling petrol icons start.
    engine::Ref<engine::Transform> target;
    // How long the player stands still before a contact counts; one tick of a video point.
    float unlockInterval = 0.05f;
    engine::RoutineHandle contactCoroutine;
    engine::RoutineHandle moneyAnimCoroutine;
    // A contact has counted; a touch of the screen now cancels the payment.
    bool interactedByPlayer = false;
    // The reward name of this point's video; the ground id is appended when it is created.
    std::string _adFieldReward = "AdField";

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    // Waits for a still stand, then pays the primary requirement.
    engine::Routine ContactRoutine();
    void PayMoney();
    engine::Routine MoneyRoutine(glm::vec3 noteScale, int32_t budget);
    // How many steps a note may stay in the air, the one it leaves in included.
    [[nodiscard]] static int32_t StepsInTheAir();
    // Takes the top note toward the point: flying unless `flies` is false and the stack has a
    // counted note to give instead; false when the stack gave none.
    bool TakeNote(glm::vec3 noteScale, bool flies);
    // Pops the top note and sends it flying onto the point; false when the stack gave none.
    bool ThrowNote(glm::vec3 noteScale);
    // Starts the petrol routine when the place still asks for petrol and the player holds
    // some; false when it did not.
    bool PayOwedPetrol();
    void PayPetrol();
    engine::Routine PetrolRoutine(int32_t budget);
    // Petrol icons falling from the screen's petrol counter.
    engine::Routine IconRoutine(int32_t amount);
    void DropPetrolIcon(int32_t index);
    // Asks for the video that opens a video point.
    void ShowVideo();
    // Stores what has been paid toward the place.
    void SaveProgress() const;
    // Puts back an amount paid before a restart; an amount that covers the requirement meets
    // it again, so that it takes nothing more.
    static void Restore(Velmora::UnlockSystem::Requirements& requirement, int32_t paid);
    // The place's petrol requirement when it is not its first one, else null.
    [[nodiscard]] Velmora::UnlockSystem::Requirements* SecondaryPetrol() const;
    [[nodiscard]] Velmora::UnlockSystem::Requirements* Primary() const;
    // The player's stack holds a note to pay with.
    [[nodiscard]] bool HasNotes() const;
    [[nodiscard]] bool IsMet(RequirementType type) const;
    [[nodiscard]] bool PlayerTriggered() const;
    void SetPlayerTriggered(bool triggered) const;

    std::string _moneyAnimKey = "moneyAnim";
    engine::Ref<Player> _player;
    engine::Ref<PlayerTriggerController> _playerTriggerController;
    engine::Ref<PlayerMoney> _playerMoney;
    engine::Ref<StackMoney> _playerStackMoney;
    engine::Subscription unlock_;
    engine::Subscription adResult_;
    // Counted notes leave the stack as fresh copies from the pool, made ahead of the steps.
    FlightReserve flights_;
};

}  // namespace Main::Scripts::GamePlay::InteractionTriggers
