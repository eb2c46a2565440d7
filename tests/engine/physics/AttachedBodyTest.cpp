/*
 * Checks which body a collider belongs to and what that means for contacts. A collider searches
 * from its own object up the hierarchy for an enabled body, and the answer changes at once as
 * bodies are added or switched off. The object of that body also hears the collider's contacts,
 * and having a body makes the collider count as moving.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using AttachedBody = PhysicsFixture;

TEST_F(AttachedBody, IsTheNearestEnabledBodyUpTheHierarchy) {
    SceneObject& root = world.CreateObject("root");
    SceneObject& middle = world.CreateObject("middle", &root.transform());
    SceneObject& leaf = world.CreateObject("leaf", &middle.transform());
    auto& collider = leaf.AddComponent<SphereCollider>();
    EXPECT_EQ(collider.attachedBody(), nullptr);

    auto& rootBody = root.AddComponent<PhysicsBody>();
    EXPECT_EQ(collider.attachedBody(), &rootBody);
    auto& middleBody = middle.AddComponent<PhysicsBody>();
    EXPECT_EQ(collider.attachedBody(), &middleBody);
    // A disabled body is skipped rather than ending the search, so the lookup goes on to root.
    middleBody.SetEnabled(false);
    EXPECT_EQ(collider.attachedBody(), &rootBody);
    auto& ownBody = leaf.AddComponent<PhysicsBody>();
    EXPECT_EQ(collider.attachedBody(), &ownBody);
}

TEST_F(AttachedBody, ContactsFollowAColliderMovedUnderAnotherBody) {
    Note("note");
    SceneObject& first = world.CreateObject("first");
    first.AddComponent<PhysicsBody>();
    first.AddComponent<ContactProbe>(log);
    SceneObject& second = world.CreateObject("second", nullptr);
    second.AddComponent<PhysicsBody>();
    second.AddComponent<ContactProbe>(log);
    SceneObject& volume = world.CreateObject("volume", &first.transform());
    volume.AddComponent<SphereCollider>().SetIsTrigger(true);
    volume.AddComponent<ContactProbe>(log);

    EXPECT_EQ(Step(), (Log{"note start volume", "volume start note", "first start note"}));
    // The contact outlives the change of parent: the pair logs stay, not end and start, and only
    // the body that hears it changes.
    volume.transform().SetParent(&second.transform());
    EXPECT_EQ(Step(), (Log{"note stay volume", "volume stay note", "second stay note"}));
}

TEST_F(AttachedBody, ABodyAddedLaterMakesAStaticColliderMove) {
    Note("note");
    SceneObject& helper = world.CreateObject("helper");
    helper.AddComponent<SphereCollider>().SetIsTrigger(true);
    helper.AddComponent<ContactProbe>(log);
    EXPECT_EQ(Step(), Log{});
    // Two colliders without a body don't touch, so the first step was silent although both overlap
    // at the origin.
    helper.AddComponent<PhysicsBody>();
    EXPECT_EQ(Step(), (Log{"note start helper", "helper start note"}));
}

}  // namespace
}  // namespace engine::testing
