/*
 * Fills one queue per tag with inactive copies at creation, then serves a spawn by popping the
 * front copy, activating it and placing it. The Spawn overloads go through SpawnFromPool, which
 * may also start the top-up routine. The money operations call TakeFrom directly with definition 0
 * or 1 and start no top-up themselves. Both paths share the queues in PoolDictionary, and GiveBack
 * returns objects to the queues of those two definitions.
 */
#include "game/framework/pool/ObjectPooler.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/pool/PoolPlacement.h"
#include "game/framework/timer/BetterWaitForSeconds.h"

namespace Tavo::Corrin {
namespace {

// A tagged pool below this many copies starts a top-up.
constexpr size_t kLowWaterMark = 100;
constexpr float kTopUpStepSeconds = 0.02f;
constexpr glm::vec3 kMoneyLocalPosition{1.0f, 1.0f, 1.0f};
constexpr float kParticleHeight = 0.5f;
constexpr glm::vec3 kParticleEuler{-90.0f, 0.0f, 0.0f};

}  // namespace

void ObjectPooler::InitPool() {
    for (const Pool& pool : Pools) {
        AddToPool(pool.Tag, pool.Prefab, pool.Size);
    }
}

// A count of zero or less still registers the tag with an empty queue, so SpawnFromPool knows it
// and can make copies on demand from its definition.
void ObjectPooler::AddToPool(const std::string& poolTag, const engine::Prefab& prefab,
                             int32_t count) {
    if (PoolDictionary.contains(poolTag)) {
        engine::Log::Error("{}: the pool tag \"{}\" is defined twice; the second one is skipped",
                           name(), poolTag);
        return;
    }
    PoolDictionary[poolTag];
    AddToExistPool(poolTag, prefab, count);
}

void ObjectPooler::AddToExistPool(const std::string& poolTag, const engine::Prefab& prefab,
                                  int32_t count) {
    auto& queue = PoolDictionary[poolTag];
    for (int32_t i = 0; i < count; ++i) {
        queue.emplace_back(MakeCopy(prefab));
    }
}

engine::Routine ObjectPooler::InitPoolWithDelay() {
    if (isBeginToInitToPool) {
        co_return;
    }
    isBeginToInitToPool = true;
    engine::Log::Info("initpool");
    // Indexing instead of iterators keeps the loop valid if Pools changes size during a wait. Each
    // definition gets its full Size whatever its queue holds: 99 left and a Size of 150 gives 249.
    for (size_t i = 0; i < Pools.size(); ++i) {
        const Pool& pool = Pools[i];
        AddToExistPool(pool.Tag, pool.Prefab, pool.Size);
        co_await BetterWaitForSeconds::Wait(kTopUpStepSeconds);
    }
    // Cleared after the last wait, so spawns that find a low pool during the whole run start
    // routines that end at once.
    isBeginToInitToPool = false;
    engine::Log::Info("initpool ended");
}

// Uses find because operator[] would register an unknown tag. A tag added through AddToPool
// without an entry in Pools is not refilled by the top-up and yields nullptr once its queue is
// empty.
engine::SceneObject* ObjectPooler::SpawnFromPool(const std::string& poolTag) {
    auto it = PoolDictionary.find(poolTag);
    if (it == PoolDictionary.end()) {
        return nullptr;
    }
    // The size is read before the take: with 100 queued no top-up starts, and the next call sees
    // 99 and starts one.
    if (it->second.size() < kLowWaterMark) {
        StartRoutine(InitPoolWithDelay());
    }
    const Pool* definition = Definition(poolTag);
    return TakeFrom(poolTag, definition ? &definition->Prefab : nullptr);
}

// As in the other Spawn overloads, the object is already active when it is placed, and nullptr is
// passed on when the pool gives nothing.
engine::SceneObject* ObjectPooler::Spawn(const std::string& poolTag, glm::vec3 position) {
    engine::SceneObject* object = SpawnFromPool(poolTag);
    if (object) {
        PoolPlacement::At(object->transform(), position);
    }
    return object;
}

engine::SceneObject* ObjectPooler::Spawn(const std::string& poolTag, glm::vec3 position,
                                         glm::quat rotation) {
    engine::SceneObject* object = SpawnFromPool(poolTag);
    if (object) {
        PoolPlacement::At(object->transform(), position, rotation);
    }
    return object;
}

engine::SceneObject* ObjectPooler::Spawn(const std::string& poolTag, engine::Transform& parent) {
    engine::SceneObject* object = SpawnFromPool(poolTag);
    if (object) {
        PoolPlacement::Under(object->transform(), parent);
    }
    return object;
}

engine::SceneObject* ObjectPooler::Spawn(const std::string& poolTag, glm::vec3 position,
                                         engine::Transform& parent) {
    engine::SceneObject* object = SpawnFromPool(poolTag);
    if (object) {
        PoolPlacement::AtUnder(object->transform(), position, parent);
    }
    return object;
}

engine::SceneObject* ObjectPooler::Spawn(const std::string& poolTag, glm::vec3 position,
                                         glm::quat rotation, engine::Transform& parent) {
    engine::SceneObject* object = SpawnFromPool(poolTag);
    if (object) {
        PoolPlacement::AtUnder(object->transform(), position, rotation, parent);
    }
    return object;
}

engine::SceneObject* ObjectPooler::SpawnMoney(engine::Transform& parent) {
    engine::SceneObject* note = SpawnFromPoolMoney();
    if (note) {
        // The parent is set before the local position, which is measured in the parent's space.
        note->transform().SetParent(&parent);
        note->transform().SetLocalPosition(kMoneyLocalPosition);
        note->transform().SetForward(parent.forward());
    }
    return note;
}

engine::SceneObject* ObjectPooler::SpawnFromPoolMoney() {
    const Pool* definition = Definition(0);
    return definition ? TakeFrom(definition->Tag, &definition->Prefab) : nullptr;
}

// Only the shortfall is made: with 2 queued and idle 5, three copies are added. Zero or a negative
// idle adds nothing.
void ObjectPooler::ReserveMoney(int32_t idle) {
    const Pool* definition = Definition(0);
    if (!definition) {
        return;
    }
    auto& queue = PoolDictionary[definition->Tag];
    // The cast keeps the comparison signed; as an unsigned value an idle of -1 would become huge
    // and the loop would not stop in practice.
    while (static_cast<int64_t>(queue.size()) < idle) {
        queue.emplace_back(MakeCopy(definition->Prefab));
    }
}

engine::SceneObject* ObjectPooler::SpawnMoneyParticle(engine::Transform& t) {
    engine::SceneObject* effect = SpawnFromPoolMoneyParticle();
    if (effect) {
        engine::Transform& placed = effect->transform();
        placed.SetForward(t.forward());
        // The offset follows the world's up axis, not the target's: a target at y = 2 puts the
        // sparkle at y = 2.5.
        placed.SetPosition(t.position() + glm::vec3(0.0f, 1.0f, 0.0f) * kParticleHeight);
        placed.SetEulerAngles(kParticleEuler);
    }
    return effect;
}

engine::SceneObject* ObjectPooler::SpawnFromPoolMoneyParticle() {
    const Pool* definition = Definition(1);
    return definition ? TakeFrom(definition->Tag, &definition->Prefab) : nullptr;
}

void ObjectPooler::ReAddToMoneyPool(engine::Transform& t) {
    // A note still in flight lands first, so it parks in its end state.
    engine::Tweens::Complete(t);
    // Comes after the tweens are completed, so the scale reset in GiveBack has the last word over
    // a scale they end on.
    GiveBack(Definition(0), t);
}

void ObjectPooler::ReAddToMoneyParticlePool(engine::Transform& t) {
    GiveBack(Definition(1), t);
}

// Give an object back once per take: nothing here looks for an existing entry, and a second one
// would hand the same object to two users. Parent and position stay as they were, so the next
// spawn has to set them.
void ObjectPooler::GiveBack(const Pool* definition, engine::Transform& t) {
    if (!definition) {
        return;
    }
    engine::SceneObject& object = t.sceneObject();
    PoolDictionary[definition->Tag].emplace_back(object);
    object.SetActive(false);
    t.SetLocalScale(glm::vec3(1.0f));
}

engine::SceneObject& ObjectPooler::MakeCopy(const engine::Prefab& prefab) {
    engine::SceneObject& copy = sceneObject().world().Instantiate(prefab, &transform());
    copy.SetActive(false);
    return copy;
}

// Skips dead entries first: a queue of two destroyed copies and a live one drops two and returns
// the third. If nothing is left, a new copy is queued and taken at once, so both cases end in the
// same steps.
engine::SceneObject* ObjectPooler::TakeFrom(const std::string& tag, const engine::Prefab* prefab) {
    auto& queue = PoolDictionary[tag];
    // Copies destroyed by someone else are dropped from the queue.
    while (!queue.empty() && !queue.front()) {
        queue.pop_front();
    }
    if (queue.empty()) {
        if (!prefab) {
            return nullptr;
        }
        queue.emplace_back(MakeCopy(*prefab));
    }
    // Refers to the object itself and not to the queue slot, which pop_front clears on the next
    // line.
    engine::SceneObject& object = *queue.front();
    queue.pop_front();
    object.SetActive(true);
    return &object;
}

// The pointer leads into Pools and holds only as long as that vector is not resized.
const ObjectPooler::Pool* ObjectPooler::Definition(size_t index) const {
    if (index >= Pools.size()) {
        engine::Log::Error("{}: pool definition {} is missing", name(), index);
        return nullptr;
    }
    return &Pools[index];
}

// The first match wins, in line with AddToPool skipping a repeated tag. No match is not logged,
// since a pool may exist without a definition.
const ObjectPooler::Pool* ObjectPooler::Definition(const std::string& tag) const {
    for (const Pool& pool : Pools) {
        if (pool.Tag == tag) {
            return &pool;
        }
    }
    return nullptr;
}

}  // namespace Tavo::Corrin
