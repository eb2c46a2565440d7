// Rays against the colliders' upright shapes: the nearest entry wins, triggers count, a ray
// from inside a collider does not see it, and the outlines' round ends are round.
#include <cmath>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// The tests here query the world without stepping it: a collider must be found by a ray as soon as
// it is created, moved or switched.
class RaycastTest : public PhysicsFixture {
protected:
    // A 2 x 2 x 2 box standing on the ground at (x, 0, z), its top at y = 2.
    BoxCollider& Crate(const std::string& name, glm::vec3 at) {
        // The centre is half the height up, so the given position is the middle of the base and
        // the sides stand 1 away from it. The expected distances below rest on that.
        SceneObject& crate = world.CreateObject(name);
        crate.transform().SetPosition(at);
        auto& box = crate.AddComponent<BoxCollider>();
        box.SetCenter({0, 1, 0});
        box.SetSize({2, 2, 2});
        return box;
    }
    // Scales the direction to length 1 so that distances along the ray are world units; {1, -1,
    // 0}, for one, has length sqrt(2). A zero vector has no direction and must not be passed.
    static Ray RayFrom(glm::vec3 origin, glm::vec3 towards) {
        return {origin, glm::normalize(towards)};
    }
};

TEST_F(RaycastTest, TheNearestColliderOnTheRayIsHitWhereTheRayEntersIt) {
    // The far crate is made first, so a search that kept the first collider it met would fail. The
    // near one spans z 4 to 6, and the ray starts at z 0.
    Crate("far", {0, 0, 10});
    BoxCollider& near = Crate("near", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(physics().Raycast(RayFrom({0, 1, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_FLOAT_EQ(hit.distance, 4.0f);
    EXPECT_FLOAT_EQ(hit.point.z, 4.0f);
}

TEST_F(RaycastTest, EachShapeIsEnteredThroughItsSidesTopOrRoundEnds) {
    SceneObject& ball = world.CreateObject("ball");
    ball.transform().SetPosition({40, 0, 0});
    ball.AddComponent<SphereCollider>().SetRadius(1.0f);  // an upright cylinder, y in [-1, 1]
    SceneObject& trunk = world.CreateObject("log");
    trunk.transform().SetPosition({-40, 0.5f, 0});
    auto& capsule = trunk.AddComponent<CapsuleCollider>();
    capsule.SetDirection(CapsuleDirection::X);
    capsule.SetRadius(0.5f);
    // The height includes the round ends, so their centres lie 1.5 - 0.5 = 1 from the middle, at
    // world x -41 and -39. At z 0.3 the left end begins 0.4 before its centre, at -41.4, which is
    // 3.6 from the ray's start.
    capsule.SetHeight(3.0f);  // x in [-1.5, 1.5] with round ends
    Crate("crate", {0, 0, 0});
    // No real distance is negative, so the sign alone marks a case as a miss.
    const float kNone = -1.0f;
    // The slanting ray falls 1 for each 1 along x and reaches y 2 at x -0.5, inside the top, after
    // 2 * sqrt(2). The corner ray crosses x -41.5 at z 0.4, within a square end's 0.5, but passes
    // 0.9 / sqrt(2), about 0.64, from the round end's centre and so misses its radius of 0.5.
    const struct {
        const char* what;
        Ray ray;
        float distance;
    } cases[] = {
        {"crate from above, through its top", RayFrom({0, 10, 0}, {0, -1, 0}), 8.0f},
        {"crate from the side", RayFrom({-5, 1, 0}, {1, 0, 0}), 4.0f},
        {"crate, passing over it", RayFrom({-5, 3, 0}, {1, 0, 0}), kNone},
        {"crate, slanting down onto its top", RayFrom({-2.5f, 4, 0}, {1, -1, 0}),
         2.0f * std::sqrt(2.0f)},
        {"ball from the side", RayFrom({37, 0, 0}, {1, 0, 0}), 2.0f},
        {"ball, missing beside it", RayFrom({37, 0, 1.5f}, {1, 0, 0}), kNone},
        {"log's round end, along its axis", RayFrom({-45, 0.5f, 0}, {1, 0, 0}), 3.5f},
        {"log's round end, off its axis", RayFrom({-45, 0.5f, 0.3f}, {1, 0, 0}),
         4.0f - std::sqrt(0.25f - 0.09f)},
        {"log's corner, cut off by its round end", RayFrom({-43, 0.5f, -1.1f}, {1, 0, 1}), kNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        // The shapes stand further apart than the reach, so each ray can meet one alone.
        const bool found = physics().Raycast(c.ray, hit, 10.0f);
        ASSERT_EQ(found, c.distance >= 0.0f);
        if (found) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        }
    }
}

TEST_F(RaycastTest, TriggersAreHitButRaysFromInsideAndBeyondReachAreNot) {
    Note("note", {0, 0, 3});
    RaycastHit hit;
    EXPECT_TRUE(physics().Raycast(RayFrom({0, 5, 3}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider->sceneObject().name(), "note");
    // The note's top is at y 0.05, so the ray from y 5 needs 4.95 to reach it and a reach of 4
    // falls short.
    EXPECT_FALSE(physics().Raycast(RayFrom({0, 5, 3}, {0, -1, 0}), hit, 4.0f));

    Crate("crate", {0, 0, 10});
    // The note is still in the result from the first ray; without clearing it, the null check
    // below would not show that a miss leaves no collider.
    hit = {};
    EXPECT_FALSE(physics().Raycast(RayFrom({0, 1, 10}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider, nullptr);
}

TEST_F(RaycastTest, ASwitchedOffColliderIsNotHit) {
    BoxCollider& crate = Crate("crate", {0, 0, 5});
    // Both rays are the same, so the switch alone decides the answer.
    crate.SetEnabled(false);
    RaycastHit hit;
    EXPECT_FALSE(physics().Raycast(RayFrom({0, 1, 0}, {0, 0, 1}), hit));
    crate.SetEnabled(true);
    EXPECT_TRUE(physics().Raycast(RayFrom({0, 1, 0}, {0, 0, 1}), hit));
}

}  // namespace
}  // namespace engine::testing
