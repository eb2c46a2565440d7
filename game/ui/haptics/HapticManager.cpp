/*
 * Gates the game's haptic requests and times them. Haptic takes a static lock that the enabled
 * manager's OnUpdate releases after maxTime; a continuous pulse blocks single ones until its own
 * countdown ends or it is stopped. StopHaptic and StartHaptic also change flags on the player's
 * contact controller, if there is one.
 */
#include "game/ui/haptics/HapticManager.h"

#include "engine/core/World.h"
#include "engine/haptics/Haptics.h"
#include "engine/time/Time.h"
#include "game/player/Player.h"
#include "game/player/PlayerTriggerController.h"

namespace Tavo::Corrin::Haptic {
void HapticManager::Haptic(HapticType type) {
    if (!running_ || !canHaptic || isContinuousHapticContinue || isLocked) {
        return;
    }
    isLocked = true;
    const HapticPulse pulse = PulseOf(type);
    engine::Haptics::Pulse(pulse.strength, pulse.durationMs);
}

namespace {

Main::Scripts::PlayerTriggerController* PlayerContacts() {
    Main::Scripts::Player* player = Main::Scripts::Player::Instance();
    return player ? player->playerTriggerController.get() : nullptr;
}

}  // namespace

void HapticManager::StopHaptic() {
    canHaptic = false;
    if (Main::Scripts::PlayerTriggerController* contacts = PlayerContacts()) {
        contacts->canTrigger = false;
    }
}

void HapticManager::StartHaptic() {
    canHaptic = true;
    // Not at once: the character may stand where it was when the ad came up.
    if (Main::Scripts::PlayerTriggerController* contacts = PlayerContacts()) {
        contacts->canTriggerClickable = true;
    }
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

void HapticManager::OnEnable() {
    running_ = this;
}

void HapticManager::OnDisable() {
    // Releasing the device ends whatever it still plays.
    StopContinuousHaptic();
    // Another manager may have enabled itself since and now own the static lock, so only the
    // current one clears it.
    if (running_ == this) {
        running_ = nullptr;
        isLocked = false;
        currentTime = 0.0f;
    }
}

void HapticManager::OnUpdate() {
    // Unscaled time lets the lock and the countdown run out even when game time is slowed or
    // stopped.
    const float deltaTime = engine::Time::unscaledDeltaTime();
    CountDownLock(deltaTime);
    CountDownContinuous(deltaTime);
}

void HapticManager::CountDownLock(float deltaTime) {
    if (!isLocked) {
        return;
    }
    currentTime += deltaTime;
    // The lock opens on the first frame at or past maxTime: with 0.03 s frames and a limit of 0.1
    // s, that is the fourth frame, at 0.12 s.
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
        // The device was given the duration at the start, so only the flag is cleared here.
        isContinuousHapticContinue = false;
    }
}

}  // namespace Tavo::Corrin::Haptic
