/*
 * Loads a scene with two roots and steps a single frame, to check that the root carrying
 * SelfDestroy is gone, although it has a child, while the root without the component stays.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/framework/scene/SelfDestroy.h"

namespace {

TEST(SelfDestroyTest, AnObjectMarkedSoIsGoneAfterItsFirstFrame) {
    engine::World world;
    world.scenes().Register("Level", [&world](engine::Scene&) {
        auto& helper = world.CreateObject("Editor Guide");
        world.CreateObject("Guide Child", &helper.transform());
        helper.AddComponent<Tavo::Corrin::SelfDestroy>();
        world.CreateObject("Ground");
    });
    engine::Scene& level = world.scenes().LoadSceneNow("Level");
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(level.FindRoot("Editor Guide"), nullptr);
    EXPECT_NE(level.FindRoot("Ground"), nullptr);
}

}  // namespace
