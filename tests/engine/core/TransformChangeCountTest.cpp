/*
 * Checks the change count of a transform, a number a reader can note and later compare to learn
 * whether the world pose may have changed. It must differ after any change to the transform or its
 * ancestors, including a change of parent, and stay the same through reads and idle frames. Only
 * inequality is tested, so the size of the jump means nothing.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Physics polls the count to learn which colliders moved; a change it misses leaves a
// collider behind at its old place.
TEST(TransformChangeCount, SeesEveryChangeAfterTheMatrixWasRead) {
    World world;
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent.transform());
    SceneObject& otherParent = world.CreateObject("other parent");
    Transform& t = child.transform();

    struct Case {
        const char* change;
        // A plain function pointer cannot carry captures, so the objects are passed in.
        void (*apply)(SceneObject& parent, SceneObject& child, SceneObject& otherParent);
    };
    const Case cases[] = {
        {"own move",
         [](SceneObject&, SceneObject& c, SceneObject&) {
             c.transform().SetLocalPosition({1, 0, 0});
         }},
        {"parent move",
         [](SceneObject& p, SceneObject&, SceneObject&) {
             p.transform().SetPosition({0, 0, 3});
         }},
        {"parent turn",
         [](SceneObject& p, SceneObject&, SceneObject&) {
             p.transform().SetEulerAngles({0, 90, 0});
         }},
        {"new parent", [](SceneObject&, SceneObject& c,
                          SceneObject& o) { c.transform().SetParent(&o.transform()); }},
    };
    for (const Case& c : cases) {
        const uint32_t before = t.changeCount();
        (void)t.localToWorldMatrix();
        c.apply(parent, child, otherParent);
        EXPECT_NE(t.changeCount(), before) << c.change;
        // Two changes in a row without a read still differ from the noted count.
        const uint32_t noted = t.changeCount();
        (void)t.position();
        // Both parents are changed because the child hangs under the first in the early cases and
        // under the other in the last.
        parent.transform().SetLocalScale({2, 2, 2});
        otherParent.transform().SetLocalScale({2, 2, 2});
        // The scale goes back to 1, so the pose ends where it was when noted. The count must
        // differ all the same: it records that changes happened, not whether the pose differs.
        parent.transform().SetLocalScale({1, 1, 1});
        otherParent.transform().SetLocalScale({1, 1, 1});
        EXPECT_NE(t.changeCount(), noted) << c.change;
    }
}

TEST(TransformChangeCount, StaysWhileNothingMoves) {
    World world;
    SceneObject& object = world.CreateObject("still");
    (void)object.transform().position();
    const uint32_t noted = object.transform().changeCount();
    (void)object.transform().position();
    (void)object.transform().rotation();
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(object.transform().changeCount(), noted);
}

}  // namespace
}  // namespace engine
