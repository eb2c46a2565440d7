/*
 * Builds a fixed ring of effects per tag at creation and replays them in turn. Each Spawn overload
 * takes its effect from SpawnFromPool, which activates and plays it, and then places it through
 * PoolPlacement. Effects stay in their queue while they play, so nothing has to be given back. For
 * definitions with AutoDeactivate, a routine per spawn watches for the end of play and switches
 * the object off.
 */
#include "game/framework/pool/ParticlePooler.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/framework/pool/PoolPlacement.h"
#include "game/framework/timer/BetterWaitForSeconds.h"

namespace Tavo::Corrin {
namespace {
constexpr float kFirstCheckSeconds = 0.5f;
}

void ParticlePooler::InitPool() {
    for (const Pool& pool : Pools) {
        AddToPool(pool.Tag, pool.Prefab, pool.Size);
    }
}

void ParticlePooler::AddToPool(const std::string& poolTag, const engine::Prefab& prefab,
                               int32_t count) {
    if (PoolDictionary.contains(poolTag)) {
        engine::Log::Warn("{}: \"{}\" Tag has already exists! Skipped.", name(), poolTag);
        return;
    }
    auto& queue = PoolDictionary[poolTag];
    for (int32_t i = 0; i < count; ++i) {
        engine::SceneObject& copy = sceneObject().world().Instantiate(prefab, &transform());
        copy.SetActive(false);
        if (auto* effect = copy.GetComponentInChildren<ParticleEffect>(true)) {
            // Copies without an effect are not queued, so the queue can end up shorter than count.
            queue.emplace_back(*effect);
        } else {
            engine::Log::Error("{}: the template of \"{}\" has no particle effect", name(),
                               poolTag);
        }
    }
}

ParticleEffect* ParticlePooler::SpawnFromPool(const std::string& poolTag) {
    auto it = PoolDictionary.find(poolTag);
    if (it == PoolDictionary.end()) {
        engine::Log::Info("\"{}\" tag doesn't exist!", poolTag);
        return nullptr;
    }
    auto& queue = it->second;
    // Effects destroyed by someone else are dropped as they come round.
    while (!queue.empty() && !queue.front()) {
        queue.pop_front();
    }
    // Unlike ObjectPooler, an empty queue makes no new copy; the caller gets nullptr.
    if (queue.empty()) {
        return nullptr;
    }
    ParticleEffect& effect = *queue.front();
    queue.pop_front();
    effect.sceneObject().SetActive(true);
    effect.Play();
    // Going straight to the back keeps the queue length constant. With three effects the fourth
    // spawn restarts the first, even if it is still playing.
    queue.emplace_back(effect);
    const Pool* definition = Definition(poolTag);
    // A looping effect does not stop by itself, so it is not watched.
    if (definition && definition->AutoDeactivate && !effect.loop) {
        StartRoutine(Deactivate(effect));
    }
    return &effect;
}

ParticleEffect* ParticlePooler::Spawn(const std::string& poolTag, glm::vec3 position) {
    ParticleEffect* effect = SpawnFromPool(poolTag);
    if (effect) {
        PoolPlacement::At(effect->transform(), position);
    }
    return effect;
}

ParticleEffect* ParticlePooler::Spawn(const std::string& poolTag, glm::vec3 position,
                                      glm::quat rotation) {
    ParticleEffect* effect = SpawnFromPool(poolTag);
    if (effect) {
        PoolPlacement::At(effect->transform(), position, rotation);
    }
    return effect;
}

ParticleEffect* ParticlePooler::Spawn(const std::string& poolTag, engine::Transform& parent) {
    ParticleEffect* effect = SpawnFromPool(poolTag);
    if (effect) {
        PoolPlacement::Under(effect->transform(), parent);
    }
    return effect;
}

ParticleEffect* ParticlePooler::Spawn(const std::string& poolTag, glm::vec3 position,
                                      engine::Transform& parent) {
    ParticleEffect* effect = SpawnFromPool(poolTag);
    if (effect) {
        PoolPlacement::AtUnder(effect->transform(), position, parent);
    }
    return effect;
}

ParticleEffect* ParticlePooler::Spawn(const std::string& poolTag, glm::vec3 position,
                                      glm::quat rotation, engine::Transform& parent) {
    ParticleEffect* effect = SpawnFromPool(poolTag);
    if (effect) {
        PoolPlacement::AtUnder(effect->transform(), position, rotation, parent);
    }
    return effect;
}

// Play must come first: an effect that is not playing at the start ends the routine without being
// switched off. One that is replayed during a wait reads as playing again and stays watched.
engine::Routine ParticlePooler::Deactivate(engine::Ref<ParticleEffect> particle) {
    float interval = kFirstCheckSeconds;
    while (particle && particle->isPlaying()) {
        // The wait runs in real time while the effect counts game time, so slowed or halted game
        // time only leads to more checks.
        co_await BetterWaitForSeconds::WaitRealtime(interval);
        if (!particle) {
            co_return;
        }
        if (!particle->isPlaying()) {
            particle->sceneObject().SetActive(false);
        }
        // Waits grow from 0.5 to about 1.41, 2.67 and 6.34 seconds, which puts the checks near
        // 0.5, 1.91, 4.58 and 10.92 seconds. An effect that stops after 1 second is therefore
        // switched off at about 1.91.
        interval = std::pow(2.0f, interval);
    }
}

// Returns nullptr for a tag added through AddToPool alone; its effects play but are not switched
// off automatically.
const ParticlePooler::Pool* ParticlePooler::Definition(const std::string& tag) const {
    for (const Pool& pool : Pools) {
        if (pool.Tag == tag) {
            return &pool;
        }
    }
    return nullptr;
}

}  // namespace Tavo::Corrin
