#pragma once

#include <vector>

#include "engine/haptics/Haptics.h"
#include "engine/haptics/HapticsBackend.h"
#include "game/ui/haptics/HapticManager.h"

namespace test {

// A vibration device that records what it was asked to do, plugged in for the lifetime of
// the fixture; the haptics switches start from their defaults.
class FakeMotor final : public engine::HapticsBackend {
public:
    FakeMotor() {
        ResetHaptics();
        engine::Haptics::SetBackend(this);
    }
    ~FakeMotor() override {
        engine::Haptics::SetBackend(nullptr);
        ResetHaptics();
    }
    FakeMotor(const FakeMotor&) = delete;
    FakeMotor& operator=(const FakeMotor&) = delete;

    [[nodiscard]] bool available() const override { return true; }
    void Pulse(float strength, int /*durationMs*/) override { pulses.push_back(strength); }
    void StartContinuous(float /*intensity*/, float /*sharpness*/, float /*seconds*/) override {
        ++continuousStarts;
    }
    void StopContinuous() override { ++continuousStops; }

    std::vector<float> pulses;
    int continuousStarts = 0;
    int continuousStops = 0;

private:
    static void ResetHaptics() {
        using Tavo::Corrin::Haptic::HapticManager;
        HapticManager::isLocked = false;
        HapticManager::isContinuousHapticContinue = false;
        HapticManager::continuousDurationTime = 1.0f;
        HapticManager::canHaptic = true;
    }
};

}  // namespace test
