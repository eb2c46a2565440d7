#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/routine/Routine.h"

namespace Tavo::Corrin::Utilities {

// Shakes the virtual camera on its object through the camera's noise: the amplitude gain
// starts at the given intensity and either fades out linearly over the duration (smooth) or
// holds until the end (hard); then the noise is off again and OnComplete is raised.
class CameraShake : public engine::Component {
public:
    void Shake(float intensity, float duration, bool isSmooth);
    // Sets the noise's frequency gain first.
    void Shake(float intensity, float frequency, float duration, bool isSmooth);

    engine::Event<> OnComplete;

    // The noise channel: the virtual camera on this object.
    engine::Ref<engine::VirtualCamera> perlin;
    float startingIntensity = 0.0f;
    float shakeTimer = 0.0f;
    float shakeTimerTotal = 0.0f;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    engine::Routine ShakeProcess(bool isSmooth);
    void SetAmplitude(float gain);

    engine::RoutineHandle shakeRoutine_;
};

}  // namespace Tavo::Corrin::Utilities
