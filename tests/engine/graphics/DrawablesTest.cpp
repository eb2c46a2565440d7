#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/graphics/Drawables.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

template <class T>
bool Listed(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

class DrawablesTest : public ::testing::Test {
protected:
    engine::World world;
    engine::Drawables& drawables() { return world.System<engine::Drawables>(); }
};

TEST_F(DrawablesTest, EveryKindIsListedWhileEnabledOnAnActiveObject) {
    auto& object = world.CreateObject("thing");
    auto& mesh = object.AddComponent<engine::MeshRenderer>();
    auto& light = object.AddComponent<engine::Light>();
    auto& label = object.AddComponent<engine::WorldLabel>("MAX");
    auto& bar = object.AddComponent<engine::WorldBar>();
    auto& effect = object.AddComponent<engine::Particles>();

    EXPECT_TRUE(Listed(drawables().meshes(), &mesh));
    EXPECT_TRUE(Listed(drawables().lights(), &light));
    EXPECT_TRUE(Listed(drawables().labels(), &label));
    EXPECT_TRUE(Listed(drawables().bars(), &bar));
    EXPECT_TRUE(Listed(drawables().particles(), &effect));

    object.SetActive(false);
    EXPECT_TRUE(drawables().meshes().empty());
    EXPECT_TRUE(drawables().lights().empty());
    EXPECT_TRUE(drawables().labels().empty());
    EXPECT_TRUE(drawables().bars().empty());
    EXPECT_TRUE(drawables().particles().empty());
}

TEST_F(DrawablesTest, FollowsParentActivationDisablingAndDestruction) {
    auto& parent = world.CreateObject("parent");
    auto& a = world.CreateObject("a", &parent.transform()).AddComponent<engine::MeshRenderer>();
    auto& b = world.CreateObject("b").AddComponent<engine::MeshRenderer>();
    auto& c = world.CreateObject("c").AddComponent<engine::MeshRenderer>();
    ASSERT_EQ(drawables().meshes().size(), 3u);

    parent.SetActive(false);
    EXPECT_FALSE(Listed(drawables().meshes(), &a));
    parent.SetActive(true);
    EXPECT_TRUE(Listed(drawables().meshes(), &a));

    b.SetEnabled(false);
    EXPECT_FALSE(Listed(drawables().meshes(), &b));

    world.Destroy(c.sceneObject());
    world.Step(kFrame);
    EXPECT_FALSE(Listed(drawables().meshes(), &c));
    EXPECT_EQ(drawables().meshes().size(), 1u);
}

TEST_F(DrawablesTest, AnObjectBuiltInactiveJoinsWhenFirstSwitchedOn) {
    auto& object = world.CreateObject("pooled");
    object.SetActive(false);
    auto& mesh = object.AddComponent<engine::MeshRenderer>();
    EXPECT_FALSE(Listed(drawables().meshes(), &mesh));
    object.SetActive(true);
    EXPECT_TRUE(Listed(drawables().meshes(), &mesh));
}

}  // namespace
