#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>
#include "game/framework/pool/PoolQueue.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "game/framework/pool/PoolQueue.h"
#include "game/framework/singleton/Singleton.h"

namespace Tavo::Corrin {

// The level's pools of ready-made, inactive copies. Definition 0 is the money note and
// definition 1 its sparkle: those are taken and given back with the money operations and grow
// by one copy when empty. Every other tag ("MoneyIcon", "PetrolIcon", "MoneyPile", ...) is
// taken by tag and used up; when a tagged pool runs low every pool is topped up over a few
// frames.
class ObjectPooler : public Singleton<ObjectPooler> {
public:
    struct Pool {
        std::string Tag;
        engine::Prefab Prefab;
        // Copies made at start and at every top-up.
        int32_t Size = 0;
    };

    // Builds every pool from its definition; runs when the pooler is created.
    void InitPool();
    void AddToPool(const std::string& poolTag, const engine::Prefab& prefab, int32_t count);
    void AddToExistPool(const std::string& poolTag, const engine::Prefab& prefab, int32_t count);
    // The top-up: Size more copies for every definition, 0.02 s apart. One at a time.
    engine::Routine InitPoolWithDelay();

    // The front object of that tag's pool, active; nullptr for a tag without a pool.
    engine::SceneObject* SpawnFromPool(const std::string& poolTag);
    engine::SceneObject* Spawn(const std::string& poolTag, glm::vec3 position);
    engine::SceneObject* Spawn(const std::string& poolTag, glm::vec3 position, glm::quat rotation);
    // Parented, at the parent's origin, facing the parent's forward.
    engine::SceneObject* Spawn(const std::string& poolTag, engine::Transform& parent);
    engine::SceneObject* Spawn(const std::string& poolTag, glm::vec3 position,
                               engine::Transform& parent);
    engine::SceneObject* Spawn(const std::string& poolTag, glm::vec3 position, glm::quat rotation,
                               engine::Transform& parent);

    // A note parented to `parent` at local (1, 1, 1), facing the parent's forward.
    engine::SceneObject* SpawnMoney(engine::Transform& parent);
    engine::SceneObject* SpawnFromPoolMoney();
    // Makes notes until the note pool holds at least `idle`, so that the next `idle` notes
    // taken need no new copy.
    void ReserveMoney(int32_t idle);
    // A sparkle half a unit above `t`, pointing up.
    engine::SceneObject* SpawnMoneyParticle(engine::Transform& t);
    engine::SceneObject* SpawnFromPoolMoneyParticle();
    // Finishes the note's tweens, parks it inactive at the back of the note pool, unscaled.
    void ReAddToMoneyPool(engine::Transform& t);
    void ReAddToMoneyParticlePool(engine::Transform& t);

    // Scene value: the definitions; entry 0 the money note, entry 1 its sparkle.
    std::vector<Pool> Pools;
    std::unordered_map<std::string, PoolQueue<engine::Ref<engine::SceneObject>>> PoolDictionary;
    // A top-up is running.
    bool isBeginToInitToPool = false;

protected:
    void OnCreate() override { InitPool(); }

private:
    engine::SceneObject& MakeCopy(const engine::Prefab& prefab);
    // The front of the tag's queue, active; when it is empty, one more copy of the prefab
    // (nullptr without one).
    engine::SceneObject* TakeFrom(const std::string& tag, const engine::Prefab* prefab);
    [[nodiscard]] const Pool* Definition(size_t index) const;
    [[nodiscard]] const Pool* Definition(const std::string& tag) const;
    void GiveBack(const Pool* definition, engine::Transform& t);
};

}  // namespace Tavo::Corrin
