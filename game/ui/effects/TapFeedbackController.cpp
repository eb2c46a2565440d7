/*
 * Keeps a fixed pool of ripples and hands them out in rotation, so a tap creates no objects.
 * OnCreate fills the queue and the list with the same ripples; OnUpdate turns a new touch into
 * PlayParticle, which uses the queue, while UpdateParticles walks the list.
 */
#include "game/ui/effects/TapFeedbackController.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "game/framework/scene/LevelManager.h"

namespace Tavo::Corrin::UI::TapFeedback {

void TapFeedbackController::OnCreate() {
    if (!tapFeedback) {
        engine::Log::Error("{}: no ripple template", name());
        // The queue stays empty after a failed setup, and PlayParticle then does nothing.
        return;
    }
    engine::World& world = sceneObject().world();
    for (int i = 0; i < kRippleCount; ++i) {
        engine::SceneObject& copy = world.Instantiate(tapFeedback, &transform());
        auto* ripple = copy.GetComponent<TapFeedback>();
        if (!ripple) {
            engine::Log::Error("{}: the ripple template has no TapFeedback", name());
            world.Destroy(copy);
            return;
        }
        Apply(*ripple);
        copy.SetActive(false);
        particleQueue.emplace_back(ripple);
        particleList.emplace_back(ripple);
    }
}

void TapFeedbackController::OnUpdate() {
    if (SceneManagement::LevelManager::IsLevelPlaying || engine::Input::touchCount() == 0) {
        return;
    }
    // Only the first touch counts; further fingers start no ripple.
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        PlayParticle(touch.position);
    }
}

void TapFeedbackController::PlayParticle(glm::vec2 screenPosition) {
    if (particleQueue.empty()) {
        return;
    }
    const engine::Ref<TapFeedback> ripple = particleQueue.front();
    particleQueue.pop_front();
    // Going straight to the back keeps the queue ordered by last use, with the longest unused
    // ripple in front.
    particleQueue.push_back(ripple);
    if (ripple) {
        ripple->Play(screenPosition);
    }
}

void TapFeedbackController::UpdateParticles() {
    for (const engine::Ref<TapFeedback>& ripple : particleList) {
        if (ripple) {
            Apply(*ripple);
        }
    }
}

void TapFeedbackController::Apply(TapFeedback& ripple) const {
    // Bytes become 0..1 components: a channel of 247 gives about 0.97.
    ripple.SetColor(glm::vec4(particleColor) / 255.0f);
    ripple.SetTimeCurve(timeCurve);
    ripple.SetAnimationTime(animationTime);
    ripple.SetLength(size);
}

}  // namespace Tavo::Corrin::UI::TapFeedback
