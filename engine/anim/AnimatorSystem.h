#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

// Clears the triggers of every animator that set one, at the end of the frame (after the
// render has seen them).
class AnimatorSystem final : public WorldSystem {
public:
    void QueueTriggerReset(Animator& animator);
    void OnEndOfFrame(World& world) override;

private:
    std::vector<Ref<Animator>> queued_;
};

}  // namespace engine
