#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "game/money/GroundID.h"
#include "level/LevelRun.h"

namespace {

// When the level's objects go, so do the tweens that move them (notes flying onto the
// stack, growing notes): at the end of the frame that destroys them, not when each tween
// next plays.
TEST(LevelTweenTest, DestroyingTheLevelsObjectsEndsTheirTweensInTheSameFrame) {
    test::LevelRun run;
    run.Load();
    run.Tap();
    run.Seconds(3.0);
    const glm::vec3 centre = run.ground("Field1").transform().position();
    ASSERT_TRUE(run.WalkTo(centre + glm::vec3(0.0f, 0.0f, 1.6f)));
    engine::World& world = run.world();
    const auto& tweens = world.System<engine::TweenManager>();
    ASSERT_GE(tweens.activeCount(), 4u) << "notes picked up are still flying";
    for (engine::SceneObject* root : world.scenes().activeScene().rootObjects()) {
        world.Destroy(*root);
    }
    world.Step(test::LevelRun::kFrame);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

}  // namespace
