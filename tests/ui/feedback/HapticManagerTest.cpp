/*
 * Checks the rules that decide whether a haptic request reaches the device, with FakeMotor
 * recording what gets through. Requests are static calls, yet they play only while a manager
 * component lives in the world. Beyond that, a pulse is held back by another one just played, by a
 * running continuous pulse or by the global switch. Those switches are static and outlive a test,
 * so the motor member resets them before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "game/ui/haptics/HapticManager.h"
#include "game/ui/haptics/HapticType.h"
#include "ui/feedback/FakeMotor.h"

namespace {

using Tavo::Corrin::Haptic::HapticManager;
using Tavo::Corrin::Haptic::HapticType;

constexpr float kFrame = 0.01f;

class HapticManagerTest : public ::testing::Test {
protected:
    HapticManagerTest() { world.CreateObject("Haptics").AddComponent<HapticManager>(); }

    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            world.Step(kFrame);
        }
    }

    // Comes before the world, so it is in place when the manager is created and stays until the
    // world is gone.
    test::FakeMotor motor;
    engine::World world;
};

TEST_F(HapticManagerTest, PulsesCloserThanATenthOfASecondAreDroppedNotQueued) {
    // A gap of 0.05 s is under the limit of 0.1 s and gives one pulse, while 0.15 s gives two. The
    // third case still gives two although no game time passes at scale 0.
    struct Case {
        float gapSeconds;
        float timeScale;
        size_t expectedPulses;
    };
    // The gap is real time: a game slowed down (or stopped) for an ad keeps the same rhythm.
    for (const Case& c :
         {Case{0.05f, 1.0f, 1}, Case{0.15f, 1.0f, 2}, Case{0.15f, 0.0f, 2}, Case{0.05f, 0.1f, 1}}) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gapSeconds << " s, scale " << c.timeScale);
        motor.pulses.clear();
        // Lets the gap left by the previous case run out, so its last pulse cannot block the first
        // one here.
        Seconds(0.5f);
        engine::Time::SetTimeScale(c.timeScale);
        HapticManager::Haptic(HapticType::SoftImpact);
        Seconds(c.gapSeconds);
        HapticManager::Haptic(HapticType::SoftImpact);
        Seconds(0.5f);  // a dropped pulse does not come later
        EXPECT_EQ(motor.pulses.size(), c.expectedPulses);
        // The time scale is static and would carry over into later cases and tests.
        engine::Time::SetTimeScale(1.0f);
    }
}

TEST_F(HapticManagerTest, WithoutAManagerNothingPlaysAndNothingStaysLocked) {
    world.Destroy(*world.FindObjectOfType<HapticManager>());
    Seconds(0.2f);
    HapticManager::Haptic(HapticType::Success);
    EXPECT_TRUE(motor.pulses.empty());

    world.CreateObject("Haptics").AddComponent<HapticManager>();
    // Follows a refused request with no time between, so it plays only if that request left no
    // lock behind.
    HapticManager::Haptic(HapticType::Success);
    EXPECT_EQ(motor.pulses.size(), 1u);
}

TEST_F(HapticManagerTest, TheGlobalSwitchSilencesEveryPulseUntilTurnedBackOn) {
    HapticManager::StopHaptic();
    HapticManager::Haptic(HapticType::Success);
    // Waits past the tenth of a second, so the switch alone can be what silences the second
    // request.
    Seconds(0.2f);
    HapticManager::Haptic(HapticType::RigidImpact);
    EXPECT_TRUE(motor.pulses.empty());

    HapticManager::StartHaptic();
    // No time has passed since the silenced request, which must therefore not have started a new
    // gap.
    HapticManager::Haptic(HapticType::RigidImpact);
    EXPECT_EQ(motor.pulses.size(), 1u);
}

TEST_F(HapticManagerTest, AContinuousPulseRunsAloneForItsDuration) {
    HapticManager::StartContinuousHaptic(0.8f, 0.5f, 0.3f);
    HapticManager::StartContinuousHaptic(1.0f, 1.0f, 5.0f);  // one is running: ignored
    EXPECT_EQ(motor.continuousStarts, 1);
    HapticManager::Haptic(HapticType::HeavyImpact);
    // Longer than the gap between pulses but shorter than the 0.3 s run, so the continuous pulse
    // is what blocks the next request.
    Seconds(0.2f);
    HapticManager::Haptic(HapticType::HeavyImpact);
    EXPECT_TRUE(motor.pulses.empty());

    Seconds(0.15f);  // its 0.3 s are over
    EXPECT_FALSE(HapticManager::isContinuousHapticContinue);
    HapticManager::Haptic(HapticType::HeavyImpact);
    EXPECT_EQ(motor.pulses.size(), 1u);
}

TEST_F(HapticManagerTest, StoppingAContinuousPulseLetsPulsesPlayAtOnce) {
    HapticManager::StopContinuousHaptic();  // none running: the device is left alone
    EXPECT_EQ(motor.continuousStops, 0);

    // Ten seconds cannot run out here, so the pulse below plays only because of the stop.
    HapticManager::StartContinuousHaptic(0.8f, 0.5f, 10.0f);
    HapticManager::StopContinuousHaptic();
    EXPECT_EQ(motor.continuousStops, 1);
    HapticManager::Haptic(HapticType::Selection);
    EXPECT_EQ(motor.pulses.size(), 1u);
}

TEST_F(HapticManagerTest, EveryKindFeelsDifferentAndNoneIsStill) {
    using Tavo::Corrin::Haptic::PulseOf;
    // Values 0 to 8 are the kinds that must vibrate, and None lies outside them. Two kinds count
    // as different if either strength or duration differs; a kind added after them is covered only
    // if both bounds are raised.
    for (int a = 0; a < 9; ++a) {
        const auto first = PulseOf(static_cast<HapticType>(a));
        EXPECT_GT(first.durationMs, 0) << a;
        for (int b = a + 1; b < 9; ++b) {
            const auto second = PulseOf(static_cast<HapticType>(b));
            EXPECT_FALSE(first.strength == second.strength && first.durationMs == second.durationMs)
                << a << " and " << b;
        }
    }
    EXPECT_EQ(PulseOf(HapticType::None).durationMs, 0);
}

}  // namespace
