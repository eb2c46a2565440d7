/*
 * Handles a note's pickup and its switch between field look and stack look. Contact leads to
 * CollectMoney, which tells the field's spawner, changes the look, pushes the note onto the
 * player's stack and pays the wallet. Disabling the note restores the field look for its next use.
 */
#include "game/money/Money.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/SpawnMoney.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/player/PlayerMoney.h"
#include "game/ui/haptics/HapticManager.h"

namespace Main::Scripts {

void Money::OnCreate() {
    moneyValue = MoneyValueAdjuster::moneyValue();
}

void Money::OnEnable() {
    // Fetched at every enable, since a pooled note outlives a single use; without a player both
    // references stay empty and the note cannot be collected.
    Player* player = Player::Instance();
    _player = player;
    _playerStackMoney = player ? player->stackMoney : engine::Ref<StackMoney>();
}

void Money::OnDisable() {
    // A note parked in the pool leaves it again ready to lie on a field.
    TurnIntoSpawnMoney();
}

void Money::OnInteractEnter() {
    CollectMoney();
}

void Money::CollectMoney() {
    StackMoney* stack = _playerStackMoney.get();
    Player* player = _player.get();
    if (!stack || !player) {
        return;
    }
    // A full stack leaves the note on its field, still collectable and unpaid.
    if (stack->IsFull()) {
        player->OpenMaxCapacity();
        return;
    }
    // Must come before Push: the spawner is found through the note's parent, which has to be the
    // field still.
    DoPickedMoneyActions();
    stack->Push(&transform());
    Tavo::Corrin::Haptic::HapticManager::Haptic(Tavo::Corrin::Haptic::HapticType::SoftImpact);
    if (PlayerMoney* wallet = player->playerMoney.get()) {
        wallet->AddMoney(moneyValue);
    }
}

void Money::DoPickedMoneyActions() {
    if (::Main::Scripts::SpawnMoney* spawner = SpawnMoney();
        spawner && spawner->OnMoneyCollected.HasSubscribers()) {
        spawner->OnMoneyCollected.Raise(transform(), moneyIndexOnGround);
    }
    TurnIntoStackMoney();
}

void Money::TurnIntoStackMoney() {
    if (StackMoneyModel) {
        StackMoneyModel->SetActive(true);
    }
    if (SpawnMoneyModel) {
        SpawnMoneyModel->SetActive(false);
    }
    // With the trigger off, a carried note cannot be collected a second time.
    if (trigger) {
        trigger->SetEnabled(false);
    }
}

void Money::TurnIntoSpawnMoney() {
    if (StackMoneyModel) {
        StackMoneyModel->SetActive(false);
    }
    if (SpawnMoneyModel) {
        SpawnMoneyModel->SetActive(true);
    }
    if (trigger) {
        trigger->SetEnabled(true);
    }
}

::Main::Scripts::SpawnMoney* Money::SpawnMoney() const {
    const engine::Transform* parent = transform().parent();
    return parent ? parent->sceneObject().GetComponent<::Main::Scripts::SpawnMoney>() : nullptr;
}

}  // namespace Main::Scripts
