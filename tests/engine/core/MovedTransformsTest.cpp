/*
 * Checks the list that tells its reader which watched transforms have moved since it last looked.
 * Transforms are registered with Watch, moves of their own or of an ancestor put them on the list,
 * and Drain hands each one over once and empties the list. In these tests the matrix or position
 * is read before each move, as a real reader would do between drains. The last test counts heap
 * allocations to show that steady use needs none.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/MovedTransforms.h"
#include "engine/core/World.h"
#include "engine/diagnostics/HeapAllocations.h"

namespace engine {
namespace {

// Collects what Drain reports, in order. It empties the list as it goes, so a second call returns
// only what moved in between.
std::vector<Transform*> Drained(MovedTransforms& moved) {
    std::vector<Transform*> found;
    moved.Drain([&found](Transform& t) { found.push_back(&t); });
    return found;
}

// The physics world drains the list each step instead of polling every collider's transform;
// a move the list misses leaves a collider behind at its old place.
TEST(MovedTransforms, ListsEveryWatchedTransformThatMovedOnce) {
    World world;
    SceneObject& parent = world.CreateObject("parent");
    SceneObject& child = world.CreateObject("child", &parent.transform());
    SceneObject& other = world.CreateObject("other");
    Transform& watched = child.transform();

    // The cases run in order on the same objects and build on each other: "new parent's scale"
    // works only because the case before it moved the watched transform under that parent.
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool listed;
    };
    const Case cases[] = {
        {"nothing", [] {}, false},
        {"own move",
         [&] {
             watched.SetLocalPosition({1, 0, 0});
         },
         true},
        {"two moves",
         [&] {
             watched.Translate({1, 0, 0});
             watched.Rotate({0, 10, 0});
         },
         true},
        {"parent turn",
         [&] {
             parent.transform().SetEulerAngles({0, 90, 0});
         },
         true},
        {"new parent", [&] { watched.SetParent(&other.transform()); }, true},
        {"new parent's scale",
         [&] {
             other.transform().SetLocalScale({2, 2, 2});
         },
         true},
        {"reading only", [&] { (void)watched.position(); }, false},
    };
    MovedTransforms moved;
    moved.Watch(watched);
    for (const Case& c : cases) {
        (void)watched.localToWorldMatrix();  // as the physics world does when it reads it
        (void)Drained(moved);
        c.apply();
        // One entry even after several moves, as with Translate followed by Rotate.
        const std::vector<Transform*> expected =
            c.listed ? std::vector<Transform*>{&watched} : std::vector<Transform*>{};
        EXPECT_EQ(Drained(moved), expected) << c.change;
    }
    moved.Unwatch(watched);
}

TEST(MovedTransforms, ForgetsWhatStopsBeingWatchedOrIsDestroyed) {
    World world;
    SceneObject& kept = world.CreateObject("kept");
    SceneObject& twice = world.CreateObject("twice");
    SceneObject& dropped = world.CreateObject("dropped");
    SceneObject& doomed = world.CreateObject("doomed");
    MovedTransforms moved;
    // One object is watched twice on purpose: watches are counted, so it takes two Unwatch calls
    // to let go of it.
    for (SceneObject* o : {&kept, &twice, &twice, &dropped, &doomed}) {
        moved.Watch(o->transform());
        (void)o->transform().position();
    }
    for (SceneObject* o : {&kept, &twice, &dropped, &doomed}) {
        o->transform().SetPosition({0, 0, 5});
    }
    moved.Unwatch(dropped.transform());
    moved.Unwatch(twice.transform());  // still watched once
    world.Destroy(doomed);
    // Destruction happens at the end of this step. The doomed transform had moved and was listed,
    // so it must leave the list then, or Drain would hand out a dead transform.
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Drained(moved), (std::vector<Transform*>{&kept.transform(), &twice.transform()}));
    moved.Unwatch(kept.transform());
    moved.Unwatch(twice.transform());
}

// The list has room for every watched transform once it is watched: a step that moves all of
// them, some after they stopped and started being watched again, allocates nothing.
TEST(MovedTransforms, MovingEveryWatchedTransformAtOnceAllocatesNothing) {
    World world;
    MovedTransforms moved;
    std::vector<Transform*> watched;
    for (int i = 0; i < 300; ++i) {
        watched.push_back(&world.CreateObject("note").transform());
        moved.Watch(*watched.back());
    }
    // Taken after all objects exist and are watched, so that only the rounds below are measured.
    const int64_t before = HeapAllocations();
    for (int round = 0; round < 3; ++round) {
        for (Transform* t : watched) {
            (void)t->localToWorldMatrix();
            t->Translate({1, 0, 0});
        }
        // These 100 of the 300 have already moved in this round. Unwatching and watching again
        // must not list them a second time, so the count stays 300 and not 400.
        for (size_t i = 0; i < watched.size(); i += 3) {  // parked and taken again
            moved.Unwatch(*watched[i]);
            moved.Watch(*watched[i]);
            (void)watched[i]->localToWorldMatrix();
            watched[i]->Translate({0, 1, 0});
        }
        size_t listed = 0;
        // Counts instead of calling Drained, whose growing vector would itself allocate and spoil
        // the measurement.
        moved.Drain([&listed](Transform&) { ++listed; });
        EXPECT_EQ(listed, watched.size()) << "round " << round;
    }
    EXPECT_EQ(HeapAllocations() - before, 0);
    for (Transform* t : watched) {
        moved.Unwatch(*t);
    }
}

}  // namespace
}  // namespace engine
