#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/framework/singleton/Singleton.h"

namespace Tavo::Corrin {

// Places one-off effects, such as the confetti of an unlock.
class ParticleManager : public Singleton<ParticleManager> {
public:
    // A copy of vfx at the world position and rotation, under parent when one is given.
    void InstantVFX(const engine::Prefab& vfx, glm::vec3 position, glm::quat rotation,
                    engine::Transform* parent);
    // The same after `delay` seconds of game time; removed again `afterSecondDestroy` seconds
    // later when that is above 0.
    void VFX(const engine::Prefab& vfx, glm::vec3 position, glm::quat rotation,
             engine::Transform* parent, float afterSecondDestroy, float delay);
    engine::Routine VFXWithDelay(engine::Prefab vfx, glm::vec3 position, glm::quat rotation,
                                 engine::Ref<engine::Transform> parent, float afterSecondDestroy,
                                 float delay);

    // Scene value: the unlock confetti.
    engine::Prefab confetti;
};

}  // namespace Tavo::Corrin
