#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class Particles;
class SceneObject;
class Transform;
}  // namespace engine

namespace Cutscene {

// The opening cutscene: a plane flies in, the character jumps out under a parachute, floats
// down to the start point and lands; then the parked plane appears on the map.
class StickmanDivingController : public engine::Component {
public:
    // Scene values.
    engine::Ref<engine::Transform> plane;
    engine::Ref<engine::Transform> parachute;
    // The cutscene character; its first child is its model.
    engine::Ref<engine::Transform> _stickman;
    engine::Ref<engine::Particles> _dustParticle;
    // The parked plane that stays on the map afterwards.
    engine::Ref<engine::SceneObject> _finalPlane;
    // Where the character lands: the player's start point.
    glm::vec3 landing{0.0f};

    // Raised when the character has landed and the player's model is back.
    engine::Event<> OnAnimationFinished;

    void StartAnimation();

private:
    engine::Routine StartAnimationCoroutine();
    void ShowFinalPlane();

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SceneObject> tempGO;
};

}  // namespace Cutscene
