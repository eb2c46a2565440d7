/*
 * Grows notes on one field, at most one per place. The level start and a repeating timer both call
 * SpawnObj, which takes the first free place, fetches a pooled note and writes the place's index
 * on it. When the note is picked up, OnMoneyCollected brings that index back and
 * SetPosToEmptyPlaces frees the place. createdObjectsPosition and isEmpty share this index and
 * must keep the same length, moneyMaxCapacity.
 */
#include "game/money/SpawnMoney.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/framework/pool/ObjectPooler.h"
#include "game/framework/utils/Helper.h"
#include "game/framework/utils/UsefulFunctions.h"
#include "game/levels/UIManager.h"
#include "game/money/Money.h"
#include "game/money/NoteGrid.h"
#include "game/ui/InGameUI.h"

namespace Main::Scripts {
namespace {

constexpr float kGrowSeconds = 0.8f;
// An absolute local y scale, not a share of the note's own height.
constexpr float kGrowFromScaleY = 0.1f;
constexpr float kParticleSeconds = 2.0f;
constexpr float kNoteTilt = 25.0f;
constexpr float kVerticalFieldRotation = 120.0f;
constexpr float kFasterFactor = 0.4f;

}  // namespace

void SpawnMoney::OnCreate() {
    _objectPooler = Tavo::Corrin::ObjectPooler::Instance();
    if (auto* uiManager = Tavo::Corrin::UI::UIManager::Instance()) {
        _inGameUI = uiManager->InGameUI;
    }
    moneyMaxCapacity = std::max(0, stackLimitZ * stackLimitX);
    createdObjectsPosition.assign(static_cast<size_t>(moneyMaxCapacity), glm::vec3(0.0f));
    isEmpty.assign(static_cast<size_t>(moneyMaxCapacity), true);
    // Room for a full field, so placing and picking up notes never grows the list.
    _createdObjects.reserve(static_cast<size_t>(moneyMaxCapacity));
    engine::Transform& origin = stackStartPoint ? *stackStartPoint : transform();
    origin.ReserveChildren(origin.childCount() + moneyMaxCapacity);
    if (verticalField) {
        targetRotation = kVerticalFieldRotation;
    }
    moneyCollected_ = OnMoneyCollected.Subscribe(
        [this](engine::Transform& money, int32_t index) { SetPosToEmptyPlaces(money, index); });
    // Writes by index, so both lists must have their full size by now.
    FillUpPositions();
}

void SpawnMoney::OnEnable() {
    // Every enabled field puts one note down as soon as the level starts, and keeps listening
    // while it is switched off.
    if (_inGameUI && !levelStart_.active()) {
        levelStart_ = _inGameUI->OnLevelStart.Subscribe([this] { SpawnObj(); });
    }
}

void SpawnMoney::OnUpdate() {
    createTimer += engine::Time::deltaTime();
    // The interval is read anew each frame, so a speed-up also shortens the wait already running.
    if (createTimer >= moneyInHowManySecond) {
        // The excess is dropped and at most one note is placed per frame.
        createTimer = 0.0f;
        SpawnObj();
    }
}

void SpawnMoney::SpawnObj() {
    const int32_t pos = IsThereAnyEmptyPlace();
    // A full field skips this turn; the next try comes after another whole interval.
    if (pos < 0 || !_objectPooler) {
        return;
    }
    engine::Transform& origin = stackStartPoint ? *stackStartPoint : transform();
    engine::SceneObject* object = _objectPooler->SpawnMoney(origin);
    if (!object) {
        return;
    }
    engine::Transform& note = object->transform();
    const glm::vec3 place = createdObjectsPosition[static_cast<size_t>(pos)];
    // Placed before the camera test, which needs the note's world position.
    note.SetLocalPosition(place);
    const bool visible = Tavo::Corrin::UsefulFunctions::IsPositionInsideCamera(note.position());
    _createdObjects.emplace_back(note);
    auto* money = object->GetComponent<Money>();
    if (money) {
        money->moneyIndexOnGround = pos;
    }
    // Marked taken only once the pool has delivered a note, so a failed spawn does not block the
    // place.
    isEmpty[static_cast<size_t>(pos)] = false;
    note.SetLocalEulerAngles({0.0f, targetRotation, kNoteTilt});
    if (!visible) {
        return;  // off screen: no growth and no sparkle
    }
    // The full height is kept before flattening, as the tween needs it as its target.
    const float scaleY = note.localScale().y;
    glm::vec3 flat = note.localScale();
    flat.y = kGrowFromScaleY;
    note.SetLocalScale(flat);
    engine::Tweens::ScaleY(note, scaleY, kGrowSeconds).SetEase(engine::Ease::OutElastic);
    note.SetLocalPosition(place);
    if (engine::SceneObject* effect = _objectPooler->SpawnMoneyParticle(note)) {
        engine::Ref<engine::Transform> sparkle(effect->transform());
        // Both references are tested when the delay ends, because the effect or the pooler may be
        // gone by then.
        engine::Ref<Tavo::Corrin::ObjectPooler> pooler = _objectPooler;
        StartRoutine(Tavo::Corrin::Helper::InvokeAction(
            [sparkle, pooler] {
                if (sparkle && pooler) {
                    pooler->ReAddToMoneyParticlePool(*sparkle);
                }
            },
            kParticleSeconds));
    }
}

void SpawnMoney::SetPosToEmptyPlaces(engine::Transform& money, int32_t index) {
    if (index >= 0 && index < moneyMaxCapacity) {
        isEmpty[static_cast<size_t>(index)] = true;
    }
    // Also drops entries whose note no longer exists.
    std::erase_if(_createdObjects, [&money](const engine::Ref<engine::Transform>& placed) {
        return placed.get() == &money || !placed;
    });
}

// Gives the lowest free index, or -1 when full: with 0, 1 and 3 taken it returns 2, so gaps fill
// first.
int32_t SpawnMoney::IsThereAnyEmptyPlace() const {
    const auto free = std::find(isEmpty.begin(), isEmpty.end(), true);
    return free == isEmpty.end() ? -1 : static_cast<int32_t>(free - isEmpty.begin());
}

glm::ivec3 SpawnMoney::ToVector3(int32_t index) const {
    return NoteGrid::Cell(index, stackLimitZ, stackLimitX);
}

// Indexes stay below rows x places per row, so the block is 0 and the field is a single layer at
// height 0.
void SpawnMoney::FillUpPositions() {
    for (int32_t i = 0; i < moneyMaxCapacity; ++i) {
        createdObjectsPosition[static_cast<size_t>(i)] =
            NoteGrid::GroundPosition(ToVector3(i), xOffset, zOffset);
        isEmpty[static_cast<size_t>(i)] = true;
    }
}

void SpawnMoney::SpawnFaster() {
    // Repeated calls compound: an interval of 2 seconds becomes 0.8, then 0.32.
    moneyInHowManySecond *= kFasterFactor;
}

}  // namespace Main::Scripts
