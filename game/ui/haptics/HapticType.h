#pragma once

#include <cstdint>

namespace Tavo::Corrin::Haptic {

// The pulse kinds the game asks for; every pulse goes through HapticManager::Haptic.
enum class HapticType : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

// The named vibration patterns the device knows besides the plain pulses. The game plays
// none of them; they are listed so stored or configured values keep their meaning.
enum class AdvancedHapticType : int32_t {
    Boing = 0,
    Captain = 1,
    Carillon = 2,
    Dice = 3,
    Drums = 4,
    GameOver = 5,
    Gravel = 6,
    Heartbeats = 7,
    Inflate = 8,
    Laser = 9,
    Oscillate = 10,
    Reload = 11,
    Sparkle = 12,
    PowerOff = 13,
    Teleport = 14,
};

// How a pulse kind feels on a device that only knows strength and length.
struct HapticPulse {
    float strength = 0.0f;  // 0..1
    int durationMs = 0;     // 0 plays nothing
};

[[nodiscard]] HapticPulse PulseOf(HapticType type);

}  // namespace Tavo::Corrin::Haptic
