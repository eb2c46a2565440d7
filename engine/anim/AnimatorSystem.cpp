/*
 * Queues animators by ref until the frame ends, then has those whose ref still yields an object
 * clear their triggers.
 */
#include "engine/anim/AnimatorSystem.h"

namespace engine {

void AnimatorSystem::QueueTriggerReset(Animator& animator) {
    queued_.emplace_back(animator);
}

void AnimatorSystem::OnEndOfFrame(World& /*world*/) {
    for (const Ref<Animator>& ref : queued_) {
        if (Animator* animator = ref.get()) {
            animator->ClearTriggersAtEndOfFrame();
        }
    }
    queued_.clear();
}

}  // namespace engine
