#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "game/helpers/GoBank.h"
#include "game/helpers/HarvestMoney.h"
#include "game/helpers/StateMachine.h"

namespace engine {
class Collider;
class NavAgent;
class SceneObject;
}  // namespace engine

namespace Tavo::Corrin::UI::InGame {
class InGameUI;
}

namespace Main::Scripts {

class Bank;
class HelperAnimatorController;
class HelperBeforeAwaken;
class HelperFillbarController;
class Player;
class PlayerMovement;
class SpawnMoney;
class StackMoney;
class UnlockableFieldController;

// A worker on a money field. Asleep it waits for the player to hire it (standing still next
// to it fills its bar and opens the hiring prompt); hired, it harvests its field onto its own
// stack and carries the notes to its bank for the rest of the scene. Being hired is not
// saved: a new game finds every helper asleep again.
class HelperStateMachine : public StateMachine {
public:
    // Scene values.
    engine::Ref<SpawnMoney> field;
    engine::Ref<Main::Scripts::UnlockableFieldController> UnlockableFieldController;
    engine::Ref<StackMoney> stack;
    engine::Ref<engine::NavAgent> navMeshAgent;
    engine::Ref<Bank> bank;
    engine::Ref<HelperAnimatorController> helperAnimatorController;
    engine::Ref<HelperBeforeAwaken> helperBeforeAwaken;
    engine::Ref<HelperFillbarController> helperFillbarController;
    // The hiring sign over the sleeping helper.
    engine::Ref<engine::SceneObject> hireMeUI;

    // While the helper's trigger overlaps a bank building.
    bool arrivedBank = false;
    // Raised when the helper is hired; the prompt passes -1 as the helper id.
    engine::Event<int32_t> OnAwaken;
    // Notes the helper touches are picked up.
    bool canHarvestMoney = false;

    // The two states, reused trip after trip.
    Main::Scripts::HarvestMoney harvestMoney{*this};
    Main::Scripts::GoBank goBank{*this};

    [[nodiscard]] int32_t StackCapacity() const;
    [[nodiscard]] int32_t stackCount() const;
    [[nodiscard]] bool IsAwaken() const { return isAwaken; }

    // Handlers of OnAwaken; the id is not used.
    void AwakenHelper(int32_t helperID);
    void CloseHireMeUI(int32_t helperID);
    void DisableHelperFillbarController(int32_t helperID);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnContactStart(engine::Collider& other) override;
    void OnContactStay(engine::Collider& other) override;
    void OnContactEnd(engine::Collider& other) override;

private:
    void PickUp(engine::Collider& other);
    [[nodiscard]] bool IsPlayer(const engine::Collider& collider) const;
    void EngagePlayer();

    bool isAwaken = false;
    engine::Ref<Player> _player;
    engine::Ref<PlayerMovement> _playerMovement;
    engine::Ref<Tavo::Corrin::UI::InGame::InGameUI> _inGameUI;
    engine::Subscription awakenLook_;
    engine::Subscription awakenWork_;
    engine::Subscription awakenSign_;
    engine::Subscription awakenFillbar_;
    engine::Subscription joystickReset_;
};

}  // namespace Main::Scripts
