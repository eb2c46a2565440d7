#include "game/ui/haptics/HapticManager.h"

#include "engine/core/World.h"
#include "engine/haptics/Haptics.h"
#include "engine/time/Time.h"

namespace Tavo::Corrin::Haptic {
void HapticManager::Haptic(HapticType type) {
    if (!canHaptic || isContinuousHapticContinue || isLocked) {
        return;
    }
    isLocked = true;
    const HapticPulse pulse = PulseOf(type);
    engine::Haptics::Pulse(pulse.strength, pulse.durationMs);
}

void HapticManager::StopHaptic() {
    canHaptic = false;
}

void HapticManager::StartHaptic() {
    canHaptic = true;
}

void HapticManager::StartContinuousHaptic(float intensity, float sharpness, float duration) {
    if (isContinuousHapticContinue) {
        return;
    }
    continuousDurationTime = duration;
    isContinuousHapticContinue = true;
    engine::Haptics::StartContinuous(intensity, sharpness, duration);
}

void HapticManager::StopContinuousHaptic() {
    if (!isContinuousHapticContinue) {
        return;
    }
    isContinuousHapticContinue = false;
    engine::Haptics::StopContinuous();
}

void HapticManager::OnCreate() {
    sceneObject().world().KeepAcrossScenes(sceneObject());
}

void HapticManager::OnDisable() {
    // Releasing the device ends whatever it still plays.
    StopContinuousHaptic();
}

void HapticManager::OnUpdate() {
    const float deltaTime = engine::Time::unscaledDeltaTime();
    CountDownLock(deltaTime);
    CountDownContinuous(deltaTime);
}

void HapticManager::CountDownLock(float deltaTime) {
    if (!isLocked) {
        return;
    }
    currentTime += deltaTime;
    if (currentTime >= maxTime) {
        currentTime = 0.0f;
        isLocked = false;
    }
}

void HapticManager::CountDownContinuous(float deltaTime) {
    if (!isContinuousHapticContinue) {
        return;
    }
    continuousDurationTime -= deltaTime;
    if (continuousDurationTime <= 0.0f) {
        isContinuousHapticContinue = false;
    }
}

}  // namespace Tavo::Corrin::Haptic
