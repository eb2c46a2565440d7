/*
 * Particle effects are taken from tagged pools in rotation, started on spawning and, where their
 * pool asks for it, switched off once they have finished. The fixture loads a level with a pooler
 * and an effect manager, and the tests step time by tenths of a second to watch playback and the
 * periodic check. One-off effects go through the manager instead and are looked up by name among
 * the scene's roots.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/time/Time.h"
#include "game/framework/pool/ParticleManager.h"
#include "game/framework/pool/ParticlePooler.h"

namespace {

using Tavo::Corrin::ParticleEffect;
using Tavo::Corrin::ParticleManager;
using Tavo::Corrin::ParticlePooler;
constexpr float kFrame = 0.1f;

engine::Prefab Effect(const std::string& name, float duration, bool loop) {
    return {name, [duration, loop](engine::SceneObject& root) {
                auto& effect = root.AddComponent<ParticleEffect>();
                effect.duration = duration;
                effect.loop = loop;
            }};
}

class ParticlePoolerTest : public ::testing::Test {
protected:
    ParticlePoolerTest() {
        world.scenes().Register("Level", [this](engine::Scene&) {
            auto& pools = world.CreateObject("Pooler").AddComponent<ParticlePooler>().Pools;
            // The last value says whether finished copies are switched off: Smoke and Fire ask for
            // it, Dust does not.
            pools.push_back({"Smoke", Effect("Smoke", 0.3f, false), 2, true});
            pools.push_back({"Fire", Effect("Fire", 1.0f, true), 1, true});
            pools.push_back({"Dust", Effect("Dust", 0.3f, false), 1, false});
            // This repeats the first tag on purpose; it must be skipped with a warning, leaving
            // Smoke with two copies instead of four or six.
            pools.push_back({"Smoke", Effect("Smoke", 0.3f, false), 4, false});
            world.CreateObject("Effects").AddComponent<ParticleManager>();
        });
        world.scenes().LoadSceneNow("Level");
    }
    void Run(float seconds) {
        // The small margin absorbs rounding in the running sum, so Run(0.4f) takes four steps and
        // not a fifth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += kFrame) {
            world.Step(kFrame);
        }
    }

    // Members are constructed before the constructor's body loads the level, so the duplicate
    // warning of that load is the first line captured.
    engine::LogCapture capture;
    engine::World world;
    ParticlePooler& pooler() { return *ParticlePooler::Instance(); }
};

TEST_F(ParticlePoolerTest, CopiesAreUsedInRotationAndPlayWhenSpawned) {
    ParticleEffect* first = pooler().SpawnFromPool("Smoke");
    ParticleEffect* second = pooler().SpawnFromPool("Smoke");
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // With two copies, the third take comes round to the first again. A taken copy stays in the
    // queue, which is why the size is still 2 below.
    EXPECT_EQ(pooler().SpawnFromPool("Smoke"), first);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(first->sceneObject().activeSelf());
    EXPECT_EQ(pooler().PoolDictionary.at("Smoke").size(), 2u);
}

TEST_F(ParticlePoolerTest, TagProblemsAreLoggedInTheirOwnWords) {
    EXPECT_EQ(pooler().SpawnFromPool("Sparks"), nullptr);
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{
                                   "Pooler: \"Smoke\" Tag has already exists! Skipped.",
                                   "\"Sparks\" tag doesn't exist!",
                               }));
    EXPECT_EQ(capture.Lines()[0].level, engine::LogLevel::Warn);
}

TEST_F(ParticlePoolerTest, FinishedEffectsSwitchOffOnlyWhenTheirPoolSaysSo) {
    ParticleEffect* smoke = pooler().SpawnFromPool("Smoke");
    ParticleEffect* fire = pooler().SpawnFromPool("Fire");
    ParticleEffect* dust = pooler().SpawnFromPool("Dust");
    Run(0.4f);
    EXPECT_FALSE(smoke->isPlaying());
    EXPECT_TRUE(smoke->sceneObject().activeSelf());  // first check at 0.5 s of real time
    Run(0.2f);
    EXPECT_FALSE(smoke->sceneObject().activeSelf());
    // Fire loops and so never finishes; Dust has finished, but its pool leaves it switched on.
    EXPECT_TRUE(fire->sceneObject().activeSelf());
    EXPECT_FALSE(dust->isPlaying());
    EXPECT_TRUE(dust->sceneObject().activeSelf());
}

TEST_F(ParticlePoolerTest, TheDeactivationCheckRunsInRealTime) {
    ParticleEffect* smoke = pooler().SpawnFromPool("Smoke");
    // At time scale 0 the effect could not run out by itself, so it is stopped by hand; only the
    // real-time check is left to switch it off.
    smoke->Stop();
    engine::Time::SetTimeScale(0.0f);
    Run(0.6f);
    // The scale is global, so it is restored before the check to keep it out of later tests.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_FALSE(smoke->sceneObject().activeSelf());
}

TEST_F(ParticlePoolerTest, OneOffEffectsArePlacedAndRemovedLater) {
    ParticleManager& effects = *ParticleManager::Instance();
    engine::Prefab confetti{"Confetti", nullptr};
    effects.InstantVFX(confetti, {1, 2, 3}, glm::quat(1, 0, 0, 0), nullptr);
    engine::SceneObject* now = world.scenes().activeScene().FindRoot("Confetti");
    ASSERT_NE(now, nullptr);
    EXPECT_LT(glm::length(now->transform().position() - glm::vec3(1, 2, 3)), 1e-4f);
    // The first copy has to be gone before the delayed one is tested, since both are found by the
    // same name.
    world.Destroy(*now);
    world.Step(kFrame);

    // The final 1.0 is the delay: nothing is there at 0.9 s, the effect stands at 1.1 s, and it is
    // gone by 3.1 s.
    effects.VFX(confetti, {0, 0, 0}, glm::quat(1, 0, 0, 0), nullptr, 2.0f, 1.0f);
    Run(0.9f);
    EXPECT_EQ(world.scenes().activeScene().FindRoot("Confetti"), nullptr);
    Run(0.2f);
    EXPECT_NE(world.scenes().activeScene().FindRoot("Confetti"), nullptr);
    Run(2.0f);
    EXPECT_EQ(world.scenes().activeScene().FindRoot("Confetti"), nullptr);
}

}  // namespace
