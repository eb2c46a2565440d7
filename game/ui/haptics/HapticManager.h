#pragma once

#include "engine/core/Component.h"
#include "game/ui/haptics/HapticType.h"

namespace Tavo::Corrin::Haptic {

// The game's haptic pulses: at most one per maxTime of real time (pulses asked for in between
// are dropped, not queued), none during a continuous pulse, and a global switch the ad
// manager turns off while an ad is up. Everything that matters is static; the component, kept
// across scene loads, releases the lock and counts the continuous pulse down every frame.
class HapticManager : public engine::Component {
public:
    static void Haptic(HapticType type);
    // Haptics off, and the player's contact interactions suspended.
    static void StopHaptic();
    // Haptics on; the player's contact interactions resume at the player's next touch.
    static void StartHaptic();
    static void StartContinuousHaptic(float intensity, float sharpness, float duration);
    static void StopContinuousHaptic();

    // A pulse was played less than maxTime ago.
    static inline bool isLocked = false;
    static inline bool isContinuousHapticContinue = false;
    // Seconds left of the running continuous pulse.
    static inline float continuousDurationTime = 1.0f;
    static inline bool canHaptic = true;

    // Real seconds since the lock was taken.
    float currentTime = 0.0f;
    // The shortest gap between two pulses, in real seconds.
    float maxTime = 0.1f;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    // The manager that releases the lock; without one a pulse would lock haptics for good.
    static inline HapticManager* running_ = nullptr;

    void CountDownLock(float deltaTime);
    static void CountDownContinuous(float deltaTime);
};

}  // namespace Tavo::Corrin::Haptic
