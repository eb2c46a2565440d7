/*
 * Checks the transform hierarchy: conversion between Euler angles and quaternions, how a child's
 * world pose follows from its local pose and its parent's, and how lists of children and scene
 * roots stay ordered as objects move between them. Make creates an object in the fixture's world,
 * as a root unless a parent is given. The later tests repeat reparenting many times, compare the
 * lists with an expected order, and count heap allocations to show that a parent with reserved
 * room needs none.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/diagnostics/HeapAllocations.h"

namespace {

using engine::Transform;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    engine::World world;
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return world.CreateObject(name, parent).transform();
    }
};

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const glm::vec3 cases[] = {{0, 0, 0},     {30, 0, 0},   {0, 90, 0},   {0, 0, 45},
                               {10, 200, 30}, {50, 180, 0}, {300, 45, 10}};
    for (glm::vec3 e : cases) {
        const glm::quat q = Transform::FromEuler(e);
        const glm::quat back = Transform::FromEuler(Transform::ToEuler(q));
        // Compares rotations, not angles, since different angles can describe the same turn. The
        // absolute value is needed because q and -q are the same rotation, with a dot product of
        // -1.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-5f) << e.x << "," << e.y << "," << e.z;
    }
}

TEST_F(TransformTest, YawTurnsForwardTowardsRight) {
    Transform& t = Make("t");
    t.SetEulerAngles({0, 90, 0});
    ExpectNear(t.forward(), {1, 0, 0});
    ExpectNear(t.right(), {0, 0, -1});
    t.SetEulerAngles({90, 0, 0});  // pitch down
    ExpectNear(t.forward(), {0, -1, 0});
}

TEST_F(TransformTest, ChildFollowsParentPositionRotationAndScale) {
    Transform& parent = Make("parent");
    Transform& child = Make("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    parent.SetPosition({5, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(glm::vec3(2.0f));
    // The local offset (0, 0, 1) is scaled by 2 to (0, 0, 2), turned by the 90 degree yaw to (2,
    // 0, 0), then moved by the parent's (5, 0, 0), which gives (7, 0, 0).
    ExpectNear(child.position(), {7, 0, 0});
    ExpectNear(child.InverseTransformPoint(child.position()), {0, 0, 0});
    ExpectNear(child.lossyScale(), {2, 2, 2});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPose) {
    Transform& parent = Make("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    Transform& kept = Make("kept");
    kept.SetPosition({1, 2, 3});
    // With true the local pose is recomputed so that the object does not move in the world; its
    // world rotation stays at zero although the parent is turned.
    kept.SetParent(&parent, true);
    ExpectNear(kept.position(), {1, 2, 3});
    ExpectNear(kept.eulerAngles(), {0, 0, 0}, 1e-3f);

    Transform& moved = Make("moved");
    moved.SetPosition({1, 2, 3});
    // With false the old numbers are kept as local values, so the object jumps: (1, 2, 3) turned
    // by the parent is (3, 2, -1), and adding (10, 0, 0) gives (13, 2, -1).
    moved.SetParent(&parent, false);
    ExpectNear(moved.localPosition(), {1, 2, 3});
    ExpectNear(moved.position(), parent.TransformPoint({1, 2, 3}));
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform& t = Make("t");
    t.SetPosition({0, 10, -10});
    t.LookAt(glm::vec3(0, 0, 0));
    ExpectNear(t.forward(), glm::normalize(glm::vec3(0, -1, 1)));
    // The target lies 10 down and 10 ahead, which is a pitch of 45 degrees; positive pitch looks
    // down.
    EXPECT_NEAR(t.eulerAngles().x, 45.0f, 1e-3f);
}

TEST_F(TransformTest, SiblingIndexAndFind) {
    Transform& parent = Make("parent");
    Transform& a = Make("a", &parent);
    Transform& b = Make("b", &parent);
    Make("c", &b);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    b.SetAsFirstSibling();
    EXPECT_EQ(parent.GetChild(0), &b);
    EXPECT_EQ(a.GetSiblingIndex(), 1);
    // A slash steps down one level, so this finds the child "c" of the child "b".
    EXPECT_EQ(parent.Find("b/c")->sceneObject().name(), "c");
    EXPECT_EQ(parent.Find("missing"), nullptr);
}

// Children and roots leave in any order, with reads between or not, and many at a time: the
// rest keep their order and each knows its place.
TEST_F(TransformTest, SiblingsKeepTheirOrderWhicheverLeave) {
    struct Case {
        const char* name;
        std::vector<int> leaving;  // child numbers, in the order they leave
        // Whether the child list is read after every departure. Any tidying put off until a read
        // must give the same result when departures pile up and when they are handled one at a
        // time.
        bool readBetween;
    };
    const Case cases[] = {
        {"the first", {0}, false},
        {"the last", {7}, true},
        {"every other, unread", {1, 3, 5, 7}, false},
        {"every other, read", {6, 4, 2, 0}, true},
        {"all but one", {0, 1, 2, 3, 4, 6, 7}, false},
    };
    for (const Case& c : cases) {
        Transform& parent = Make("parent");
        Transform& elsewhere = Make("elsewhere");
        std::vector<Transform*> children;
        for (int i = 0; i < 8; ++i) {
            children.push_back(&Make("child", &parent));
        }
        std::vector<Transform*> expected = children;
        for (const int leaving : c.leaving) {
            children[static_cast<size_t>(leaving)]->SetParent(&elsewhere);
            std::erase(expected, children[static_cast<size_t>(leaving)]);
            if (c.readBetween) {
                EXPECT_EQ(parent.children(), expected) << c.name;
            }
        }
        // A newcomer goes to the end of those that remain, and must not fall into a place left by
        // one that went.
        Transform& late = Make("late", &parent);
        expected.push_back(&late);
        EXPECT_EQ(parent.children(), expected) << c.name;
        EXPECT_EQ(parent.childCount(), static_cast<int>(expected.size())) << c.name;
        for (size_t i = 0; i < expected.size(); ++i) {
            // Checked in both directions: the index each child reports and the child found at that
            // index must agree.
            EXPECT_EQ(expected[i]->GetSiblingIndex(), static_cast<int>(i)) << c.name;
            EXPECT_EQ(parent.GetChild(static_cast<int>(i)), expected[i]) << c.name;
        }
        EXPECT_EQ(elsewhere.childCount(), static_cast<int>(c.leaving.size())) << c.name;
    }
}

// Objects moved back and forth between a parent and the scene's roots, hundreds of times, as a
// pool of notes does: each list holds each object once, in the order it last arrived.
TEST_F(TransformTest, ObjectsMovedBetweenParentAndRootsManyTimesAreListedOnce) {
    Transform& stack = Make("stack");
    const engine::Scene& scene = stack.sceneObject().scene();
    std::vector<Transform*> notes;
    for (int i = 0; i < 50; ++i) {
        notes.push_back(&Make("note", &stack));
    }
    for (int round = 0; round < 20; ++round) {
        for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
            (*it)->SetParent(nullptr);
        }
        // The 50 notes and their stack, which is itself a root. A note listed twice or left behind
        // in a round would change this number.
        ASSERT_EQ(scene.rootCount(), 51);
        for (Transform* note : notes) {
            note->SetParent(&stack);
        }
    }
    // The notes left in reverse but came back in forward order, and arrival order is what counts.
    EXPECT_EQ(stack.children(), notes);
    for (auto it = notes.rbegin(); it != notes.rend(); ++it) {
        (*it)->SetParent(nullptr);
    }
    const std::vector<engine::SceneObject*> roots = scene.rootObjects();
    ASSERT_EQ(roots.size(), 51u);
    EXPECT_EQ(roots.front(), &stack.sceneObject());
    for (size_t i = 0; i < notes.size(); ++i) {
        // The stack never left, so it stays first. The notes follow in the order they last
        // arrived, which is reversed: roots[1] is note 49 and roots[50] is note 0.
        EXPECT_EQ(roots[i + 1], &notes[notes.size() - 1 - i]->sceneObject()) << i;
    }
}

// A field reserves room for its notes: filling it, and notes leaving it and new ones joining
// over and over, allocate nothing.
TEST_F(TransformTest, AParentWithRoomForItsChildrenFillsAndCyclesWithoutAllocating) {
    Transform& field = Make("field");
    std::vector<Transform*> notes;
    for (int i = 0; i < 200; ++i) {
        notes.push_back(&Make("note"));
    }
    field.ReserveChildren(100);
    // Measured after the notes exist and the room is reserved, so filling the field is counted
    // along with the cycling.
    const int64_t before = engine::HeapAllocations();
    for (int i = 0; i < 100; ++i) {
        notes[static_cast<size_t>(i)]->SetParent(&field);
    }
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 100; i += 2) {  // half are picked up, the others come down
            // Round 0 takes out the even notes 0 to 98 and brings in the even notes 100 to 198;
            // round 1 swaps them back. One leaves before one joins, so the field never holds more
            // than the 100 it has room for.
            notes[static_cast<size_t>((round * 100 + i) % 200)]->SetParent(nullptr);
            notes[static_cast<size_t>((round * 100 + i + 100) % 200)]->SetParent(&field);
        }
    }
    EXPECT_EQ(engine::HeapAllocations() - before, 0);
    EXPECT_EQ(field.childCount(), 100);
}

TEST_F(TransformTest, ATransformCannotBecomeItsOwnAncestor) {
    Transform& parent = Make("parent");
    Transform& child = Make("child", &parent);
    parent.SetParent(&child);
    // The request is ignored and both links stay as they were; a loop would leave any walk up the
    // parents without an end.
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
    Transform& parent = Make("parent");
    parent.sceneObject().SetActive(false);
    Transform& child = Make("child");
    child.SetParent(&parent);
    // The child's own flag was not touched. Its state follows from its new ancestors as soon as
    // SetParent returns, with no Step, and is restored when it becomes a root again.
    EXPECT_FALSE(child.sceneObject().activeInHierarchy());
    child.SetParent(nullptr);
    EXPECT_TRUE(child.sceneObject().activeInHierarchy());
}

}  // namespace
