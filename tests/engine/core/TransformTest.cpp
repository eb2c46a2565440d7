#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/World.h"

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
    kept.SetParent(&parent, true);
    ExpectNear(kept.position(), {1, 2, 3});
    ExpectNear(kept.eulerAngles(), {0, 0, 0}, 1e-3f);

    Transform& moved = Make("moved");
    moved.SetPosition({1, 2, 3});
    moved.SetParent(&parent, false);
    ExpectNear(moved.localPosition(), {1, 2, 3});
    ExpectNear(moved.position(), parent.TransformPoint({1, 2, 3}));
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform& t = Make("t");
    t.SetPosition({0, 10, -10});
    t.LookAt(glm::vec3(0, 0, 0));
    ExpectNear(t.forward(), glm::normalize(glm::vec3(0, -1, 1)));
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
    EXPECT_EQ(parent.Find("b/c")->sceneObject().name(), "c");
    EXPECT_EQ(parent.Find("missing"), nullptr);
}

TEST_F(TransformTest, ATransformCannotBecomeItsOwnAncestor) {
    Transform& parent = Make("parent");
    Transform& child = Make("child", &parent);
    parent.SetParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesInHierarchy) {
    Transform& parent = Make("parent");
    parent.sceneObject().SetActive(false);
    Transform& child = Make("child");
    child.SetParent(&parent);
    EXPECT_FALSE(child.sceneObject().activeInHierarchy());
    child.SetParent(nullptr);
    EXPECT_TRUE(child.sceneObject().activeInHierarchy());
}

}  // namespace
