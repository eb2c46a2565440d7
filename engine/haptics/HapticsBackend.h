#pragma once

namespace engine {

// Something that can vibrate: a gamepad's rumble motors, or a test double.
class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;

    // False while there is nothing to vibrate (no gamepad plugged in).
    [[nodiscard]] virtual bool available() const = 0;
    // One pulse; strength 0..1.
    virtual void Pulse(float strength, int durationMs) = 0;
    // A longer buzz; sharpness 0..1 moves it from a low rumble to a high one.
    virtual void StartContinuous(float intensity, float sharpness, float durationSeconds) = 0;
    virtual void StopContinuous() = 0;
};

}  // namespace engine
