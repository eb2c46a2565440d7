#pragma once

#include "engine/haptics/HapticsBackend.h"

namespace engine {

// The device's vibration, for gameplay feedback. The platform plugs a backend in; without
// one (headless runs, no gamepad) every call does nothing.
class Haptics {
public:
    // The caller keeps the backend alive until it sets another one or nullptr.
    static void SetBackend(HapticsBackend* backend);
    [[nodiscard]] static HapticsBackend* backend();
    // A backend is there and the player has not switched vibration off.
    [[nodiscard]] static bool available();
    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool enabled() { return enabled_; }

    // strength is clamped to 0..1; a duration at or below 0 does nothing.
    static void Pulse(float strength, int durationMs);
    static void StartContinuous(float intensity, float sharpness, float durationSeconds);
    static void StopContinuous();

private:
    static HapticsBackend* backend_;
    static inline bool enabled_ = true;
};

}  // namespace engine
