#include "game/ui/haptics/HapticType.h"

namespace Tavo::Corrin::Haptic {

HapticPulse PulseOf(HapticType type) {
    // Ticks are short and light, impacts grow with their weight (rigid is sharp and short,
    // soft is gentle and longer), notifications last long enough to be told apart.
    switch (type) {
        case HapticType::Selection:
            return {0.25f, 15};
        case HapticType::Success:
            return {0.7f, 120};
        case HapticType::Warning:
            return {0.8f, 160};
        case HapticType::Failure:
            return {1.0f, 220};
        case HapticType::LightImpact:
            return {0.35f, 25};
        case HapticType::MediumImpact:
            return {0.6f, 35};
        case HapticType::HeavyImpact:
            return {1.0f, 45};
        case HapticType::RigidImpact:
            return {0.85f, 20};
        case HapticType::SoftImpact:
            return {0.45f, 40};
        case HapticType::None:
            return {};
    }
    return {};
}

}  // namespace Tavo::Corrin::Haptic
