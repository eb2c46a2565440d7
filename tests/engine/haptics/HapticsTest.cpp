/*
 * Sends pulses through the static haptics interface to a recording motor and checks what reaches
 * it. Clamping, dropping and the on/off switch happen before the backend is called, so the
 * recorded lists show their result.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/haptics/Haptics.h"

namespace {

struct FakeMotor final : engine::HapticsBackend {
    bool plugged = true;
    std::vector<float> strengths;
    std::vector<int> durations;
    int stops = 0;

    [[nodiscard]] bool available() const override { return plugged; }
    void Pulse(float strength, int durationMs) override {
        strengths.push_back(strength);
        durations.push_back(durationMs);
    }
    void StartContinuous(float intensity, float /*sharpness*/, float seconds) override {
        strengths.push_back(intensity);
        // Converted to milliseconds so that pulses and continuous runs share one list and can be
        // compared in call order.
        durations.push_back(static_cast<int>(seconds * 1000.0f));
    }
    void StopContinuous() override { ++stops; }
};

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Haptics::SetBackend(&motor); }
    // The backend and the switch are static and outlive the fixture. The pointer must be cleared
    // before motor is destroyed, and the switch turned back on for the next test.
    void TearDown() override {
        engine::Haptics::SetBackend(nullptr);
        engine::Haptics::SetEnabled(true);
    }
    FakeMotor motor;
};

TEST_F(HapticsTest, WithoutABackendOrADeviceNothingHappens) {
    engine::Haptics::SetBackend(nullptr);
    EXPECT_FALSE(engine::Haptics::available());
    engine::Haptics::Pulse(1.0f, 50);  // must not crash

    engine::Haptics::SetBackend(&motor);
    // The backend stays set but reports no device, so neither the pulse nor the stop may reach it.
    motor.plugged = false;
    engine::Haptics::Pulse(1.0f, 50);
    engine::Haptics::StopContinuous();
    EXPECT_TRUE(motor.strengths.empty());
    EXPECT_EQ(motor.stops, 0);
}

TEST_F(HapticsTest, StrengthIsClampedAndEmptyPulsesAreDropped) {
    engine::Haptics::Pulse(2.0f, 40);
    engine::Haptics::Pulse(-1.0f, 40);
    engine::Haptics::Pulse(std::numeric_limits<float>::quiet_NaN(), 40);
    engine::Haptics::Pulse(0.5f, 0);
    engine::Haptics::StartContinuous(0.7f, 0.5f, 0.0f);
    engine::Haptics::StartContinuous(0.7f, 0.5f, 1.0f);
    // Strengths of 2, -1 and not-a-number arrive as 1, 0 and 0, so a zero strength is still sent.
    // Only the two calls with no duration are missing.
    EXPECT_EQ(motor.strengths, (std::vector<float>{1.0f, 0.0f, 0.0f, 0.7f}));
    EXPECT_EQ(motor.durations, (std::vector<int>{40, 40, 40, 1000}));
}

TEST_F(HapticsTest, SwitchedOffTheMotorStopsAndStaysStillUntilSwitchedOn) {
    engine::Haptics::StartContinuous(0.7f, 0.5f, 1.0f);
    engine::Haptics::SetEnabled(false);
    EXPECT_EQ(motor.stops, 1);  // what ran ends with the switch
    EXPECT_FALSE(engine::Haptics::available());
    engine::Haptics::Pulse(1.0f, 40);
    engine::Haptics::StartContinuous(0.7f, 0.5f, 1.0f);
    // The single entry is from the start before the switch; both calls made while off left
    // nothing.
    EXPECT_EQ(motor.strengths.size(), 1u);
    engine::Haptics::SetEnabled(true);
    engine::Haptics::Pulse(1.0f, 40);
    EXPECT_EQ(motor.strengths.size(), 2u);
}

}  // namespace
