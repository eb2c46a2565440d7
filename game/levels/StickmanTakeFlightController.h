#pragma once

#include "engine/core/Ref.h"
#include "game/framework/singleton/Singleton.h"

namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

namespace Cutscene {

// The take-off at the end of a level: the character runs to the plane, jumps in, the plane
// climbs away and the level is won. For now the animation is skipped: the level is won in the
// next frame, once the opening that started the take-off has finished its own bookkeeping.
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
