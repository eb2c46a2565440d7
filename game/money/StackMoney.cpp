#include "game/money/StackMoney.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tweens.h"
#include "game/bank/BankUI.h"
#include "game/framework/pool/ObjectPooler.h"
#include "game/framework/save/GameEconomy.h"
#include "game/framework/utils/MoneyRange.h"
#include "game/levels/UIManager.h"
#include "game/money/Money.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/NoteGrid.h"
#include "game/player/Player.h"
#include "game/player/PlayerMoney.h"
#include "game/ui/InGameUI.h"
#include "game/ui/haptics/HapticManager.h"
#include "game/upgrades/PlayerSaveSystem.h"

namespace Main::Scripts {
namespace {

constexpr float kFlightSeconds = 0.2f;
constexpr float kResetRotSeconds = 0.2f;

}  // namespace

void StackMoney::OnCreate() {
    if (Player* player = Player::Instance()) {
        _player = player;
        _playerStackMoney = player->stackMoney;
        _playerMoney = player->playerMoney;
    }
    zOffset = 0.2f;
    xOffset = 0.3f;
    yOffset = 0.2f;
    pushPathId_ = fmt::format("{}17", static_cast<const engine::Object&>(*this).id().index);
    if (isPlayer) {
        AdjustPlayerCapacity();
    }
    // Room for a full stack as far as it is drawn, so carrying and paying notes never grows
    // the list.
    _createdObjects.reserve(static_cast<size_t>(std::clamp(stackSize, 0, DrawnLimit())));
}

void StackMoney::OnStart() {
    if (!isPlayer) {
        return;
    }
    moneyValue = MoneyValueAdjuster::moneyValue();
    // The stored balance is the truth: the stack shows it as notes, whatever the capacity.
    CreateFirstMoney(NotesFor(Tavo::Corrin::GameEconomy::PlayerMoney()));
}

void StackMoney::AdjustPlayerCapacity() {
    stackSize = Tavo::Corrin::MoneyRange::Times(
        IncreaseStackSize, UpgradeButton::PlayerSaveSystem::GetCapacityLevel());
}

glm::vec3 StackMoney::GridPosition(int32_t n) const {
    const glm::ivec3 cell = NoteGrid::Cell(n, stackLimitY, stackLimitX);
    // cell: place in the layer, layer, block.
    return {static_cast<float>(cell.x) * xOffset, static_cast<float>(cell.y) * yOffset,
            -static_cast<float>(cell.z) * zOffset};
}

int32_t StackMoney::NotesFor(int32_t amount) const {
    // A stack without a note value (an area that gave none) shows no notes rather than
    // dividing by it.
    if (moneyValue <= 0 || amount <= 0) {
        return 0;
    }
    return amount / moneyValue;
}

engine::Transform& StackMoney::StartPoint() const {
    return stackStartPoint ? *stackStartPoint : transform();
}

int32_t StackMoney::DrawnLimit() const {
    namespace MoneyRange = Tavo::Corrin::MoneyRange;
    return MoneyRange::Times(MoneyRange::Times(stackLimitX, stackLimitY), maxShownBlocks);
}

int32_t StackMoney::ShownRoom() const {
    return std::max(0, DrawnLimit() - static_cast<int32_t>(_createdObjects.size()));
}

int32_t StackMoney::CountedNotes() const {
    return std::max(0, currentObjCount - static_cast<int32_t>(_createdObjects.size()));
}

engine::Transform* StackMoney::SpawnStackNote() {
    auto* pooler = Tavo::Corrin::ObjectPooler::Instance();
    engine::SceneObject* object = pooler ? pooler->SpawnMoney(StartPoint()) : nullptr;
    if (!object) {
        return nullptr;
    }
    if (auto* money = object->GetComponent<Money>()) {
        money->TurnIntoStackMoney();
    }
    return &object->transform();
}

void StackMoney::Push(engine::Transform* obj) {
    if (!obj) {
        return;
    }
    if (OnInsert.HasSubscribers()) {
        OnInsert.Raise();
    }
    if (ShownRoom() == 0 && !_createdObjects.empty()) {
        CountTopNote();
    }
    const auto n = static_cast<int32_t>(_createdObjects.size());
    _createdObjects.emplace_back(*obj);
    const glm::vec3 target = GridPosition(n);
    obj->SetParent(&StartPoint(), /*keepWorldPosition=*/true);
    const glm::vec3 start = obj->localPosition();
    engine::Tweens::Kill(*obj);
    const std::array<glm::vec3, 2> path{glm::vec3(0.0f, 1.0f, 0.0f) + (target + start) / 2.0f,
                                        target};
    engine::Tweens::LocalPath(*obj, path, kFlightSeconds).SetId(pushPathId_);
    engine::Tweens::LocalMove(*obj, target, kFlightSeconds).SetEase(engine::Ease::InSine);
    engine::Tweens::Scale(*obj, glm::vec3(1.0f), kFlightSeconds).SetEase(engine::Ease::Linear);
    engine::Tweens::LocalRotate(*obj, {0.0f, static_cast<float>(n % 2) * 180.0f, 0.0f},
                                kFlightSeconds);
    for (int i = 0; i < std::min(2, obj->childCount()); ++i) {
        ResetRot(*obj->GetChild(i));
    }
    currentObjCount = Tavo::Corrin::MoneyRange::Sum(currentObjCount, 1);
}

void StackMoney::CountTopNote() {
    engine::Transform* top = _createdObjects.back().get();
    _createdObjects.pop_back();
    auto* pooler = Tavo::Corrin::ObjectPooler::Instance();
    if (top && pooler) {
        pooler->ReAddToMoneyPool(*top);
    }
}

engine::Transform* StackMoney::Pop() {
    if (CountedNotes() > 0) {
        if (engine::Transform* note = TakeCountedNote()) {
            return note;
        }
    }
    while (!_createdObjects.empty()) {
        engine::Transform* top = _createdObjects.back().get();
        _createdObjects.pop_back();
        currentObjCount = std::max(0, currentObjCount - 1);
        if (!top) {
            continue;  // a note destroyed with its scene object: nothing left to hand out
        }
        engine::Tweens::Kill(*top);
        top->SetParent(nullptr, /*keepWorldPosition=*/true);
        return top;
    }
    return nullptr;
}

engine::Transform* StackMoney::TakeCountedNote() {
    engine::Transform* note = SpawnStackNote();
    if (!note) {
        return nullptr;
    }
    // It leaves from the top note's place, as the top note itself would.
    const int32_t top = std::max(0, static_cast<int32_t>(_createdObjects.size()) - 1);
    note->SetLocalPosition(GridPosition(top));
    note->SetLocalScale(glm::vec3(1.0f));
    note->SetParent(nullptr, /*keepWorldPosition=*/true);
    --currentObjCount;
    return note;
}

engine::Transform* StackMoney::LastObj() const {
    return _createdObjects.empty() ? nullptr : _createdObjects.back().get();
}

void StackMoney::SpendMoneyFromStack(int32_t value) {
    // The notes the wallet stops being worth once `value` leaves it, so that the stack goes on
    // showing what the wallet holds (a price below a note's value may take none, or one).
    const int32_t before = Tavo::Corrin::GameEconomy::PlayerMoney();
    const int32_t after = before - std::clamp(value, 0, std::max(before, 0));
    RemoveNotes(NotesFor(before) - NotesFor(after));
}

bool StackMoney::DropCountedNote() {
    if (CountedNotes() <= 0) {
        return false;
    }
    --currentObjCount;
    return true;
}

void StackMoney::RemoveNotes(int32_t count) {
    // Counted notes have no object: they go by the number, however many they are.
    const int32_t counted = std::clamp(count, 0, CountedNotes());
    currentObjCount -= counted;
    auto* pooler = Tavo::Corrin::ObjectPooler::Instance();
    for (int32_t i = counted; i < count && currentObjCount > 0; ++i) {
        engine::Transform* note = Pop();
        if (note && pooler) {
            pooler->ReAddToMoneyPool(*note);
        }
    }
}

int32_t StackMoney::CreateInstant(int32_t count) {
    // Notes of the level's value, as every note on the stack: the carried money and the
    // notes shown stay in agreement at every level.
    const int32_t amount =
        std::min(Tavo::Corrin::MoneyRange::Times(FreePlaces(), moneyValue), count);
    if (amount <= 0) {
        if (auto* uiManager = Tavo::Corrin::UI::UIManager::Instance();
            uiManager && uiManager->InGameUI && uiManager->InGameUI->bankUI) {
            uiManager->InGameUI->bankUI->DoWrongAnimation(true);
        }
        Tavo::Corrin::Haptic::HapticManager::Haptic(Tavo::Corrin::Haptic::HapticType::Warning);
        return count;
    }
    CreateInstantReward(amount);
    return count - amount;
}

void StackMoney::CreateFirstMoney(int32_t count) {
    if (count <= 0) {
        return;
    }
    const int32_t drawn = std::min(count, ShownRoom());
    for (int32_t i = 0; i < drawn; ++i) {
        InstantSpawnObj();
    }
    currentObjCount = Tavo::Corrin::MoneyRange::Sum(currentObjCount, count - drawn);
}

void StackMoney::CreateInstantReward(int32_t count) {
    // The reward adds the notes the new balance is worth beyond the old one. The stack then
    // shows what a restart would rebuild from the stored balance, and parts of a note left
    // over by several rewards add up to whole notes instead of being lost or rounded up.
    const int32_t before = Tavo::Corrin::GameEconomy::PlayerMoney();
    const int32_t after = Tavo::Corrin::MoneyRange::Sum(before, std::max(0, count));
    CreateFirstMoney(NotesFor(after) - NotesFor(before));
    if (_playerStackMoney && _playerStackMoney->IsFull() && _player) {
        _player->OpenMaxCapacity();
    }
    if (_playerMoney) {
        _playerMoney->AddMoney(count);
    }
}

void StackMoney::InstantSpawnObj() {
    if (ShownRoom() == 0) {
        currentObjCount = Tavo::Corrin::MoneyRange::Sum(currentObjCount, 1);
        return;
    }
    engine::Transform* spawned = SpawnStackNote();
    if (!spawned) {
        return;
    }
    engine::Transform& note = *spawned;
    const auto n = static_cast<int32_t>(_createdObjects.size());
    _createdObjects.emplace_back(note);
    note.SetLocalPosition(GridPosition(n));
    ++currentObjCount;
    const bool evenLayer = NoteGrid::Cell(n, stackLimitY, stackLimitX).y % 2 == 0;
    note.SetLocalRotation(engine::Transform::FromEuler({0.0f, evenLayer ? 180.0f : 0.0f, 0.0f}));
    if (note.childCount() > 0) {
        ResetRot(*note.GetChild(0));
    }
    note.SetLocalScale(glm::vec3(1.0f));
}

void StackMoney::ResetRot(engine::Transform& obj) {
    engine::Tweens::LocalRotate(obj, glm::vec3(0.0f), kResetRotSeconds)
        .SetEase(engine::Ease::Linear);
}

void StackMoney::Reset() {
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
    if (auto* uiManager = Tavo::Corrin::UI::UIManager::Instance()) {
        uiManager->FailGame();
    }
}

}  // namespace Main::Scripts
