/*
 * Drives the camera's noise with one routine at a time. Shake sets the amplitude and timers, then
 * replaces any running routine; ShakeProcess counts down frame by frame and cleans up at the end.
 * A shake cut short by a new one or by disabling does not reach that end, so it raises no
 * OnComplete.
 */
#include "game/ui/effects/CameraShake.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Tavo::Corrin::Utilities {

void CameraShake::OnCreate() {
    perlin = sceneObject().GetComponent<engine::VirtualCamera>();
    if (!perlin) {
        engine::Log::Error("{}: a camera shake needs a virtual camera on its object", name());
    }
    SetAmplitude(0.0f);
}

void CameraShake::OnDisable() {
    StopRoutine(shakeRoutine_);
    shakeTimer = 0.0f;
    SetAmplitude(0.0f);
}

void CameraShake::Shake(float intensity, float frequency, float duration, bool isSmooth) {
    if (perlin) {
        perlin->noise.frequencyGain = frequency;
    }
    Shake(intensity, duration, isSmooth);
}

void CameraShake::Shake(float intensity, float duration, bool isSmooth) {
    SetAmplitude(intensity);
    startingIntensity = intensity;
    shakeTimer = duration;
    shakeTimerTotal = duration;
    StopRoutine(shakeRoutine_);
    shakeRoutine_ = StartRoutine(ShakeProcess(isSmooth));
}

engine::Routine CameraShake::ShakeProcess(bool isSmooth) {
    // A duration of zero or less skips the loop and goes straight to the clean-up and OnComplete.
    while (shakeTimer > 0.0f) {
        shakeTimer -= engine::Time::deltaTime();
        if (isSmooth || shakeTimer <= 0.0f) {
            // With intensity 4, a total of 2 s and 0.5 s left, progress is 0.75 and the amplitude
            // 1. The clamp covers the last step, where the timer drops below zero.
            const float progress = std::clamp(1.0f - shakeTimer / shakeTimerTotal, 0.0f, 1.0f);
            SetAmplitude(glm::mix(startingIntensity, 0.0f, progress));
        }
        // One frame: a timed wait of one frame's length can end a frame late, which would
        // stretch the shake beyond its duration.
        co_await engine::NextFrame();
    }
    SetAmplitude(0.0f);
    if (perlin) {
        perlin->noise.frequencyGain = 1.0f;
    }
    OnComplete.Raise();
}

void CameraShake::SetAmplitude(float gain) {
    if (perlin) {
        perlin->noise.amplitudeGain = gain;
    }
}

}  // namespace Tavo::Corrin::Utilities
