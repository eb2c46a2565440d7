/*
 * Checks that the per-kind lists of drawable components hold exactly those that are enabled on an
 * active object. The tests switch objects, parents and components on and off, then read the lists
 * straight away; only destruction needs a world step first. The last test repeats random switches
 * to catch entries that are lost or listed twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "engine/core/World.h"
#include "engine/graphics/Drawables.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/WorldBar.h"
#include "engine/graphics/WorldLabel.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Compares addresses only and never reads the item, so it also works for a component that has been
// destroyed.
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

    // Only the object is switched off here; the components' own enabled flags are untouched, and
    // yet all five lists must empty.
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

    // The component sits on a child, so it must leave and rejoin the list through its parent's
    // state alone.
    parent.SetActive(false);
    EXPECT_FALSE(Listed(drawables().meshes(), &a));
    parent.SetActive(true);
    EXPECT_TRUE(Listed(drawables().meshes(), &a));

    b.SetEnabled(false);
    EXPECT_FALSE(Listed(drawables().meshes(), &b));

    world.Destroy(c.sceneObject());
    // Destroy takes effect during the step. Afterwards c serves only as an address to search for.
    world.Step(kFrame);
    EXPECT_FALSE(Listed(drawables().meshes(), &c));
    // Of the three, b is disabled and c destroyed, which leaves a.
    EXPECT_EQ(drawables().meshes().size(), 1u);
}

TEST_F(DrawablesTest, AnObjectBuiltInactiveJoinsWhenFirstSwitchedOn) {
    auto& object = world.CreateObject("pooled");
    // Switched off before the component is added, so the component begins life on an inactive
    // object and must not be listed on creation.
    object.SetActive(false);
    auto& mesh = object.AddComponent<engine::MeshRenderer>();
    EXPECT_FALSE(Listed(drawables().meshes(), &mesh));
    object.SetActive(true);
    EXPECT_TRUE(Listed(drawables().meshes(), &mesh));
}

TEST_F(DrawablesTest, PooledObjectsSwitchingOnAndOffInAnyOrderStayListedOnceEach) {
    std::vector<engine::MeshRenderer*> meshes;
    for (int i = 0; i < 40; ++i) {
        meshes.push_back(&world.CreateObject("note").AddComponent<engine::MeshRenderer>());
    }
    // A fixed seed repeats the same sequence on each run, so a failing round number can be
    // reproduced.
    std::mt19937 random(7);
    std::set<const engine::MeshRenderer*> enabled(meshes.begin(), meshes.end());
    for (int round = 0; round < 500; ++round) {
        engine::MeshRenderer* mesh = meshes[random() % meshes.size()];
        // Picks the opposite of the mesh's present state, so each round is a real change and
        // exactly one mesh joins or leaves.
        const bool on = !enabled.contains(mesh);
        mesh->sceneObject().SetActive(on);
        if (on) {
            enabled.insert(mesh);
        } else {
            enabled.erase(mesh);
        }
        const auto& listed = drawables().meshes();
        ASSERT_EQ(std::set<const engine::MeshRenderer*>(listed.begin(), listed.end()), enabled)
            << "round " << round;
        // The set comparison above hides duplicates; comparing the sizes as well reveals a mesh
        // listed twice.
        ASSERT_EQ(listed.size(), enabled.size()) << "round " << round;
    }
}

}  // namespace
