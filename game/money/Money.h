#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/player/IInteractable.h"

namespace engine {
class Collider;
class SceneObject;
}  // namespace engine

namespace Main::Scripts {

class Player;
class SpawnMoney;
class StackMoney;

// One money note. Lying on a field it shows its field look with its trigger on; carried on a
// stack it shows its stack look with its trigger off. Notes live in the money pool, and a note
// parked back in the pool returns to its field look.
class Money : public engine::Component, public IInteractable {
public:
    // First contact of the character: collects the note.
    void OnInteractEnter() override;
    // Onto the character's stack and into the wallet, unless the stack is full.
    void CollectMoney();
    // Frees the note's field place and switches it to its stack look.
    void DoPickedMoneyActions();
    void TurnIntoStackMoney();
    void TurnIntoSpawnMoney();
    // The spawner of the field the note lies on (on its parent object), or nullptr. Looked up
    // each time: the same note lies on fields, rides stacks and heaps.
    [[nodiscard]] ::Main::Scripts::SpawnMoney* SpawnMoney() const;

    // The worth of this note, taken when it is created.
    int32_t moneyValue = 0;
    // The field place the note occupies.
    int32_t moneyIndexOnGround = 0;
    // Scene values: the contact trigger and the two looks.
    engine::Ref<engine::Collider> trigger;
    engine::Ref<engine::SceneObject> StackMoneyModel;
    engine::Ref<engine::SceneObject> SpawnMoneyModel;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<Player> _player;
    engine::Ref<StackMoney> _playerStackMoney;
};

}  // namespace Main::Scripts
