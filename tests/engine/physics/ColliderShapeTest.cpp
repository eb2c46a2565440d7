/*
 * Places colliders and asks OverlapSphere which of them a ball touches, so that exact shapes are
 * tested and not just their bounds. The shape cases share one world; each builds its collider
 * under a parent of its own, which is switched off afterwards. The other tests fix the order of
 * the results, which colliders are left out, and when a moved collider is seen at its new place.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using ColliderShapes = PhysicsFixture;

// Whether a small ball at a point touches the collider built by each case.
TEST_F(ColliderShapes, CoverWhatTheirShapeTurnAndScaleSay) {
    using Build = std::function<void(SceneObject&)>;
    // Size is the full length, so 4 along x reaches 2 either way. Turned by 90 degrees about y
    // that reach lies along z, where 1.5 is then hit, while 1.5 along x is missed.
    const auto box = [](glm::vec3 size, float yaw) -> Build {
        return [=](SceneObject& o) {
            o.transform().SetEulerAngles({0, yaw, 0});
            o.AddComponent<BoxCollider>().SetSize(size);
        };
    };
    // The height of 2 includes the round ends, which are centered 0.75 from the middle and reach
    // 1. The point (0.95, 0.2) is about 0.28 from such a center, outside the radius of 0.25; (0.8,
    // 0.2) is about 0.21 away, inside.
    const auto capsule = [](CapsuleDirection direction) -> Build {
        return [=](SceneObject& o) {
            auto& c = o.AddComponent<CapsuleCollider>();
            c.SetRadius(0.25f);
            c.SetHeight(2.0f);
            c.SetDirection(direction);
        };
    };
    struct Case {
        const char* name;
        Build build;
        glm::vec3 point;
        bool touches;
    };
    const Case cases[] = {
        {"long box, along its length", box({4, 1, 1}, 0), {1.5f, 0, 0}, true},
        {"long box, beside it", box({4, 1, 1}, 0), {0, 0, 1.5f}, false},
        {"turned long box, along its length", box({4, 1, 1}, 90), {0, 0, 1.5f}, true},
        {"turned long box, where it was", box({4, 1, 1}, 90), {1.5f, 0, 0}, false},
        // A positive turn takes local +x towards world -z.
        {"box at 45 degrees, along its length", box({4, 1, 1}, 45), {1, 0, -1}, true},
        {"box at 45 degrees, across it", box({4, 1, 1}, 45), {1, 0, 1}, false},
        {"box, above it", box({1, 1, 1}, 0), {0, 0.7f, 0}, false},
        {"box under a scaled parent",
         [](SceneObject& o) {
             // The loop below creates a parent for each case, so there is one to scale here. Its x
             // scale doubles the box's half width from 0.5 to 1, which covers 0.9.
             o.transform().parent()->SetLocalScale({2, 1, 1});
             o.AddComponent<BoxCollider>();
         },
         {0.9f, 0, 0},
         true},
        {"scaled ball",
         [](SceneObject& o) {
             // A ball stays round: scaling only y must still widen it enough to reach 0.9 along x.
             o.transform().SetLocalScale({1, 2, 1});
             o.AddComponent<SphereCollider>();
         },
         {0.9f, 0, 0},
         true},
        {"ball with a center",
         [](SceneObject& o) {
             o.AddComponent<SphereCollider>().SetCenter({0, 3, 0});
         },
         {0, 0, 0},
         false},
        {"standing capsule, near its top", capsule(CapsuleDirection::Y), {0, 0.95f, 0}, true},
        {"standing capsule, above it", capsule(CapsuleDirection::Y), {0, 1.1f, 0}, false},
        {"standing capsule, beside it", capsule(CapsuleDirection::Y), {0.3f, 0, 0}, false},
        {"lying capsule, near its end", capsule(CapsuleDirection::X), {0.95f, 0, 0}, true},
        {"lying capsule, its rounded corner",
         capsule(CapsuleDirection::X),
         {0.95f, 0, 0.2f},
         false},
        {"lying capsule, inside the rounding", capsule(CapsuleDirection::X), {0.8f, 0, 0.2f}, true},
        {"lying capsule, above it", capsule(CapsuleDirection::X), {0, 0.3f, 0}, false},
        {"capsule along z, near its end", capsule(CapsuleDirection::Z), {0, 0, 0.95f}, true},
        {"capsule along z, along x", capsule(CapsuleDirection::Z), {0.95f, 0, 0}, false},
    };
    std::vector<Collider*> found;
    for (const Case& c : cases) {
        SceneObject& parent = world.CreateObject("parent");
        SceneObject& object = world.CreateObject(c.name, &parent.transform());
        c.build(object);
        // The same list serves all cases, so the query has to replace its contents and not append
        // to them.
        physics().OverlapSphere(c.point, 0.01f, found);
        EXPECT_EQ(found.size(), c.touches ? 1u : 0u) << c.name;
        // An inactive parent takes its child out of the queries; otherwise colliders of earlier
        // cases would be counted in later ones.
        parent.SetActive(false);
    }
}

TEST_F(ColliderShapes, OverlapSphereListsTakingPartCollidersInCreationOrder) {
    SceneObject& b = world.CreateObject("b");
    SceneObject& a = world.CreateObject("a");
    // b's object was made first, a's collider was: creation order is the colliders'.
    auto& onA = a.AddComponent<SphereCollider>();
    auto& onB = b.AddComponent<BoxCollider>();
    onB.SetIsTrigger(true);
    SceneObject& quiet = world.CreateObject("quiet");
    quiet.AddComponent<SphereCollider>();
    // This ball is within reach like the other two but is left out, because its body detects no
    // collisions. Being a trigger, as onB is, doesn't exclude a collider.
    quiet.AddComponent<PhysicsBody>().SetDetectCollisions(false);
    std::vector<Collider*> found;
    physics().OverlapSphere({0, -2, 0}, 1.0f, found);  // below them all
    EXPECT_TRUE(found.empty());
    physics().OverlapSphere({0, -1, 0}, 1.0f, found);
    EXPECT_EQ(found, (std::vector<Collider*>{&onA, &onB}));
}

TEST_F(ColliderShapes, QueriesSeeMovedCollidersAfterTheStepOrASync) {
    SceneObject& object = world.CreateObject("box");
    object.AddComponent<BoxCollider>();
    object.transform().SetPosition({10, 0, 0});
    std::vector<Collider*> found;
    // Setting a position doesn't reach the physics side by itself: until the sync, queries use the
    // place the collider had when it was added, the origin.
    physics().OverlapSphere({10, 0, 0}, 0.1f, found);
    EXPECT_TRUE(found.empty()) << "seen where it was switched on";
    physics().SyncTransforms();
    physics().OverlapSphere({10, 0, 0}, 0.1f, found);
    EXPECT_EQ(found.size(), 1u);
}

}  // namespace
}  // namespace engine::testing
