/*
 * Checks two scene components by calling them directly, without stepping a frame: one spawns a
 * heap of prefab copies at grid positions, the other passes a single value down to the unlock
 * points among its descendants. Each test owns its world, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/money/CashBuilder.h"
#include "game/money/ChangeMoneyPrefab.h"
#include "game/unlock/UnlockTrigger.h"

namespace {

using Main::Scripts::CashBuilder;
using Main::Scripts::ChangeMoneyPrefab;
using Main::Scripts::GamePlay::InteractionTriggers::UnlockTrigger;

bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::length(a - b) < 1e-4f;
}

TEST(CashBuilderTest, AHeapIsLaidOutInLayersOneUnitApart) {
    engine::World world;
    int built = 0;
    auto& builder = world.CreateObject("Heap").AddComponent<CashBuilder>();
    builder._moneyPrefab = {"Money", [&built](engine::SceneObject&) { ++built; }};
    builder.moneyCount = 250;
    builder.SpawnMoneyPile();
    builder.SpawnMoneyPile();  // a second run starts over
    EXPECT_EQ(builder.currentObjCount, 250);
    ASSERT_EQ(builder.createdObjectsPosition.size(), 250u);
    // Ten notes fill a row and ten rows a layer. Index 237 is layer 2 with 37 left over, so row 3,
    // column 7: x = 7 * 0.3, y = 2, z = 3 * -0.4.
    EXPECT_TRUE(Near(builder.createdObjectsPosition[11], {0.3f, 0.0f, -0.4f}));
    EXPECT_TRUE(Near(builder.createdObjectsPosition[100], {0.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(Near(builder.createdObjectsPosition[237], {2.1f, 2.0f, -1.2f}));
    // Both runs instantiate 250 copies, while the count and the position list start again from
    // zero.
    EXPECT_EQ(built, 500);
    const engine::Transform& last = *builder.transform().children().back();
    EXPECT_TRUE(Near(last.localPosition(), builder.createdObjectsPosition[249]));
}

TEST(ChangeMoneyPrefabTest, EveryUnlockPointBelowTakesTheValueInactiveOnesIncluded) {
    engine::World world;
    UnlockTrigger* points[2] = {};
    ChangeMoneyPrefab* group = nullptr;
    world.scenes().Register("GameScene1", [&](engine::Scene&) {
        auto& root = world.CreateObject("UnlockPoints");
        group = &root.AddComponent<ChangeMoneyPrefab>();
        group->moneyValue = 16;
        points[0] = &world.CreateObject("Open", &root.transform()).AddComponent<UnlockTrigger>();
        auto& hidden = world.CreateObject("Hidden", &root.transform());
        // The second point hangs below an inactive object, so the search has to go deeper than
        // direct children and must not skip inactive branches.
        hidden.SetActive(false);
        points[1] = &world.CreateObject("Deep", &hidden.transform()).AddComponent<UnlockTrigger>();
    });
    world.scenes().LoadSceneNow("GameScene1");
    group->ChangeMoneyValue();
    EXPECT_EQ(points[0]->moneyValue, 16);
    EXPECT_EQ(points[1]->moneyValue, 16);
}

}  // namespace
