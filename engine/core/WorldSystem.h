#pragma once

namespace engine {

class World;

// An engine module that takes part in the frame loop (input, physics, navigation, tweens,
// camera brain, rendering, saved state). Each hook runs at its place in World::Step, for
// every system in the order the systems were added.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;

    virtual void OnInput(World& /*world*/) {}
    // After the components' OnPhysicsStep, once per physics step.
    virtual void OnPhysicsStep(World& /*world*/) {}
    // After the components' OnUpdate, before routines.
    virtual void OnUpdate(World& /*world*/) {}
    // After routines, before OnLateUpdate: tweens.
    virtual void OnAnimate(World& /*world*/) {}
    // After the components' OnLateUpdate: the camera brain.
    virtual void OnLateUpdate(World& /*world*/) {}
    virtual void OnRender(World& /*world*/) {}
    // After deferred destruction: the saved-state commit.
    virtual void OnEndOfFrame(World& /*world*/) {}
};

}  // namespace engine
