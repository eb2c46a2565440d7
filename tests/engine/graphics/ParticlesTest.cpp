/*
 * Plays particle effects inside a World and checks emission, lifetime, limits, motion and colour.
 * An effect is made on an inactive object, given its settings, and then switched on, which starts
 * the burst at once unless playOnEnable is off. Time moves through world steps, or through
 * Simulate when one exact interval is wanted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/graphics/Particles.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ParticlesTest : public ::testing::Test {
protected:
    // An effect built switched off, the way a pool keeps its copies.
    engine::Particles& MakeEffect() {
        auto& object = world.CreateObject("effect");
        // Comes before AddComponent, since an effect added to an active object could play before
        // the test has set its fields.
        object.SetActive(false);
        object.transform().SetPosition({1.0f, 2.0f, 3.0f});
        return object.AddComponent<engine::Particles>();
    }
    void RunSeconds(float seconds) {
        // Whole frames are stepped until the sum reaches the time, so rounding can add up to a
        // frame. The checks on times and counts leave room for that.
        for (float t = 0.0f; t < seconds; t += kFrame) {
            world.Step(kFrame);
        }
    }

    engine::World world;
};

TEST_F(ParticlesTest, SwitchingOnPlaysABurstThatEndsWhenTheLastParticleDies) {
    auto& effect = MakeEffect();
    effect.count = 10;
    effect.lifetime = 0.5f;
    effect.duration = 0.2f;
    EXPECT_FALSE(effect.isPlaying());

    effect.sceneObject().SetActive(true);
    EXPECT_TRUE(effect.isPlaying());
    // The burst is already out before any step, so the particles are still at the object's
    // position.
    EXPECT_EQ(effect.particles().size(), 10u);
    for (const engine::Particle& p : effect.particles()) {
        EXPECT_NEAR(glm::distance(p.position, glm::vec3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-5f);
    }

    // 0.3 seconds lies past the duration of 0.2 but before the lifetime of 0.5, so emission has
    // ended while isPlaying still holds for the living particles. Another 0.3 passes the lifetime.
    RunSeconds(0.3f);  // the play is over, the particles are not
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_FALSE(effect.isEmitting());
    RunSeconds(0.3f);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_FALSE(effect.isAlive());
}

TEST_F(ParticlesTest, SwitchingOffStopsAndClearsSoTheNextUsePlaysAfresh) {
    auto& effect = MakeEffect();
    effect.count = 4;
    effect.sceneObject().SetActive(true);
    world.Step(kFrame);
    effect.sceneObject().SetActive(false);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_FALSE(effect.isAlive());

    effect.sceneObject().SetActive(true);
    // Exactly 4 particles show that the new burst started from an empty effect and that none of
    // the old ones came back.
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_EQ(effect.particles().size(), 4u);
}

TEST_F(ParticlesTest, WithoutPlayOnEnableNothingHappensUntilPlay) {
    auto& effect = MakeEffect();
    effect.playOnEnable = false;
    effect.sceneObject().SetActive(true);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_FALSE(effect.isAlive());

    effect.Emit(3);  // emitting by hand does not make it play
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_EQ(effect.particles().size(), 3u);
}

TEST_F(ParticlesTest, NeverHoldsMoreThanMaxParticles) {
    auto& effect = MakeEffect();
    // The limit holds for both routes: the burst of 8 is cut to 5, and Emit on a full effect adds
    // nothing.
    effect.maxParticles = 5;
    effect.count = 8;
    effect.sceneObject().SetActive(true);
    EXPECT_EQ(effect.particles().size(), 5u);
    effect.Emit(3);
    EXPECT_EQ(effect.particles().size(), 5u);
}

TEST_F(ParticlesTest, ParticlesLeaveInsideTheConeAndFallUnderGravity) {
    auto& effect = MakeEffect();
    effect.count = 50;
    effect.maxParticles = 50;
    effect.speed = 4.0f;
    // Without jitter the starting speed is exactly 4, which the length check and the division by 4
    // below rely on.
    effect.speedJitter = 0.0f;
    effect.spreadDegrees = 30.0f;
    effect.gravity = 10.0f;
    effect.lifetime = 5.0f;
    effect.sceneObject().SetActive(true);
    const float cos30 = std::cos(glm::radians(30.0f));
    for (const engine::Particle& p : effect.particles()) {
        EXPECT_NEAR(glm::length(p.velocity), 4.0f, 1e-4f);
        // Velocity.y over speed is the cosine of the angle from straight up, so staying within 30
        // degrees means at least cos 30, about 0.866.
        EXPECT_GE(p.velocity.y / 4.0f, cos30 - 1e-4f);
    }
    const float vy = effect.particles()[0].velocity.y;
    // Gravity of 10 over 0.5 seconds takes 5 off the upward velocity. The lifetime of 5 seconds
    // keeps the particle alive, so index 0 is still the same one.
    effect.Simulate(0.5f);
    EXPECT_NEAR(effect.particles()[0].velocity.y, vy - 5.0f, 1e-4f);
}

TEST_F(ParticlesTest, TheObjectsRotationTurnsTheEmissionDirection) {
    auto& effect = MakeEffect();
    effect.speedJitter = 0.0f;
    // With no spread the particle leaves exactly along the turned direction, so its velocity
    // divided by the speed is that direction.
    effect.spreadDegrees = 0.0f;
    effect.direction = {0.0f, 0.0f, 1.0f};
    // Turned -90 degrees about X, the object's forward points up.
    effect.transform().SetEulerAngles({-90.0f, 0.0f, 0.0f});
    effect.sceneObject().SetActive(true);
    const glm::vec3 v = effect.particles()[0].velocity / effect.speed;
    EXPECT_NEAR(v.y, 1.0f, 1e-4f);
}

TEST_F(ParticlesTest, ARateEmitsOverTheDurationAndALoopKeepsPlayingUntilStopped) {
    auto& effect = MakeEffect();
    // No burst, so the particles counted below come from the rate alone. The long lifetime and
    // high limit keep any from dying or being refused.
    effect.count = 0;
    effect.ratePerSecond = 30.0f;
    effect.duration = 1.0f;
    effect.lifetime = 10.0f;
    effect.maxParticles = 1000;
    effect.looping = true;
    effect.sceneObject().SetActive(true);
    RunSeconds(1.0f);
    EXPECT_NEAR(static_cast<float>(effect.particles().size()), 30.0f, 2.0f);
    RunSeconds(1.0f);
    // Two seconds are twice the duration, so only looping can keep it emitting: about 30 particles
    // after the first second and 60 after the second.
    EXPECT_TRUE(effect.isEmitting());
    EXPECT_NEAR(static_cast<float>(effect.particles().size()), 60.0f, 3.0f);

    effect.Stop();
    EXPECT_FALSE(effect.isPlaying());
    const size_t out = effect.particles().size();
    RunSeconds(0.5f);
    EXPECT_EQ(effect.particles().size(), out);  // no new ones, the old ones live on
}

TEST_F(ParticlesTest, PaletteColoursAreUsedAndParticlesFadeBeforeTheyDie) {
    auto& effect = MakeEffect();
    effect.count = 40;
    effect.palette = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    effect.sceneObject().SetActive(true);
    int red = 0;
    int blue = 0;
    for (const engine::Particle& p : effect.particles()) {
        // Exact comparison works because a particle takes one palette entry unblended; a mixed
        // colour would count as neither and make the sum fall short of 40.
        red += p.color == glm::vec4(1, 0, 0, 1) ? 1 : 0;
        blue += p.color == glm::vec4(0, 0, 1, 1) ? 1 : 0;
    }
    EXPECT_EQ(red + blue, 40);
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, 0);

    engine::Particle p;
    p.size = 0.2f;
    p.lifetime = 1.0f;
    // At a tenth of its life the particle still has full size and opacity; at 0.99 both must be
    // almost gone.
    p.age = 0.1f;
    EXPECT_FLOAT_EQ(engine::Particles::VisibleSize(p), 0.2f);
    EXPECT_FLOAT_EQ(engine::Particles::VisibleColor(p).a, 1.0f);
    p.age = 0.99f;
    EXPECT_LT(engine::Particles::VisibleSize(p), 0.01f);
    EXPECT_LT(engine::Particles::VisibleColor(p).a, 0.05f);
}

}  // namespace
