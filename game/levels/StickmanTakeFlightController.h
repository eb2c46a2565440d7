#pragma once

#include "engine/core/Ref.h"
#include "game/framework/singleton/Singleton.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace Cutscene {

// The take-off at the end of a level: the character runs to the parked plane, jumps in, the
// plane climbs away and the level is won, 4.9 seconds after the take-off began.
class StickmanTakeFlightController : public Tavo::Corrin::Singleton<StickmanTakeFlightController> {
public:
    // Starts the take-off.
    void PlayAnim();

    // Scene values.
    engine::Ref<engine::Transform> _stickman;
    engine::Ref<engine::Transform> plane;
    engine::Ref<engine::Transform> jumpTarget;
    engine::Ref<engine::Transform> runTarget;
    // The level-end camera.
    engine::Ref<engine::SceneObject> _endCam;
    engine::Ref<engine::Animator> anim;

private:
    engine::Routine TakeOff();
};

}  // namespace Cutscene
