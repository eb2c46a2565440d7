#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/MovedTransforms.h"
#include "engine/core/World.h"

namespace engine {
namespace {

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
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(Drained(moved), (std::vector<Transform*>{&kept.transform(), &twice.transform()}));
    moved.Unwatch(kept.transform());
    moved.Unwatch(twice.transform());
}

}  // namespace
}  // namespace engine
