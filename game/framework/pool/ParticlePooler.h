#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/framework/pool/ParticleEffect.h"
#include "game/framework/pool/PoolQueue.h"
#include "game/framework/singleton/Singleton.h"

namespace Tavo::Corrin {

// A pool of particle effects used in rotation: spawning plays the front effect and moves it
// to the back at once. Effects of a definition with AutoDeactivate switch their object off
// once they have stopped.
class ParticlePooler : public Singleton<ParticlePooler> {
public:
    struct Pool {
        std::string Tag;
        engine::Prefab Prefab;
        int32_t Size = 0;
        bool AutoDeactivate = false;
    };

    void InitPool();
    void AddToPool(const std::string& poolTag, const engine::Prefab& prefab, int32_t count);

    // Plays the next effect of that tag; nullptr (with a log line) for an unknown tag.
    ParticleEffect* SpawnFromPool(const std::string& poolTag);
    ParticleEffect* Spawn(const std::string& poolTag, glm::vec3 position);
    ParticleEffect* Spawn(const std::string& poolTag, glm::vec3 position, glm::quat rotation);
    ParticleEffect* Spawn(const std::string& poolTag, engine::Transform& parent);
    ParticleEffect* Spawn(const std::string& poolTag, glm::vec3 position,
                          engine::Transform& parent);
    ParticleEffect* Spawn(const std::string& poolTag, glm::vec3 position, glm::quat rotation,
                          engine::Transform& parent);

    // Checks in real time, at growing intervals, whether the effect stopped, and then switches
    // its object off.
    engine::Routine Deactivate(engine::Ref<ParticleEffect> particle);

    std::vector<Pool> Pools;
    std::unordered_map<std::string, PoolQueue<engine::Ref<ParticleEffect>>> PoolDictionary;

protected:
    void OnCreate() override { InitPool(); }

private:
    [[nodiscard]] const Pool* Definition(const std::string& tag) const;
};

}  // namespace Tavo::Corrin
