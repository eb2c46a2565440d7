/*
 * Creates effects from prefabs, either at once or through a routine that waits, places the effect
 * and may remove it after a second wait.
 */
#include "game/framework/pool/ParticleManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/framework/timer/BetterWaitForSeconds.h"

namespace Tavo::Corrin {

void ParticleManager::InstantVFX(const engine::Prefab& vfx, glm::vec3 position, glm::quat rotation,
                                 engine::Transform* parent) {
    sceneObject().world().Instantiate(vfx, position, rotation, parent);
}

void ParticleManager::VFX(const engine::Prefab& vfx, glm::vec3 position, glm::quat rotation,
                          engine::Transform* parent, float afterSecondDestroy, float delay) {
    StartRoutine(VFXWithDelay(vfx, position, rotation, parent, afterSecondDestroy, delay));
}

// The prefab is taken by value and the parent as a Ref because the routine outlives the call that
// started it. With delay 1 and afterSecondDestroy 2, the effect appears after 1 second and goes
// after 3.
engine::Routine ParticleManager::VFXWithDelay(engine::Prefab vfx, glm::vec3 position,
                                              glm::quat rotation,
                                              engine::Ref<engine::Transform> parent,
                                              float afterSecondDestroy, float delay) {
    co_await BetterWaitForSeconds::Wait(delay);
    // A parent that went meanwhile leaves the effect at its place in the world.
    engine::Ref<engine::SceneObject> effect(
        sceneObject().world().Instantiate(vfx, position, rotation, parent.get()));
    if (afterSecondDestroy <= 0.0f) {
        co_return;
    }
    co_await BetterWaitForSeconds::Wait(afterSecondDestroy);
    // The effect may have been destroyed during the wait, for example by other code.
    if (effect) {
        effect->world().Destroy(*effect);
    }
}

}  // namespace Tavo::Corrin
