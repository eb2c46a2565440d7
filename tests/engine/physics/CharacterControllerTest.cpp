/*
 * Exercises Move, which pushes an upright capsule through the scene, stops or slides it at solid
 * colliders and returns the sides that were hit. The tests compare the resulting position with one
 * worked out from wall faces and the capsule radius of 0.5. Move acts at once, without a physics
 * step; the steps here supply the frame time behind velocity and report trigger contacts.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

constexpr float kTolerance = 1e-3f;

class Controllers : public PhysicsFixture {
protected:
    // A capsule 2 tall with radius 0.5, standing on its object's origin.
    CharacterController& MakeController(const std::string& name, glm::vec3 position) {
        SceneObject& object = world.CreateObject(name);
        object.transform().SetPosition(position);
        auto& controller = object.AddComponent<CharacterController>();
        // The center is the capsule's middle, so raising it by half the height puts the feet at
        // the object's position: with the object at y = 0 it covers y from 0 to 2.
        controller.SetCenter({0, 1, 0});
        return controller;
    }

    BoxCollider& Wall(glm::vec3 center, glm::vec3 size) {
        SceneObject& wall = world.CreateObject("wall");
        wall.transform().SetPosition(center);
        auto& box = wall.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
};

TEST_F(Controllers, SlideAlongAWallKeepingTheParallelMotion) {
    Wall({0, 1, 2}, {20, 2, 0.2f});  // its face is at z = 1.9
    CharacterController& controller = MakeController("player", {0, 0, 0});
    CollisionFlags last = CollisionFlags::None;
    for (int i = 0; i < 50; ++i) {
        last = controller.Move({0.1f, 0, 0.1f});
    }
    // Along x nothing is lost: 50 moves of 0.1 give 5. Along z the center stops one radius before
    // the face, at 1.9 - 0.5 = 1.4, which takes 14 moves; the remaining ones press against the
    // wall.
    const glm::vec3 at = controller.transform().position();
    EXPECT_NEAR(at.x, 5.0f, kTolerance);
    EXPECT_NEAR(at.z, 1.4f, kTolerance);
    EXPECT_TRUE(HasAny(last, CollisionFlags::Sides));
    // Below is expected though the motion has no downward part, because the feet rest at y = 0.
    EXPECT_TRUE(HasAny(last, CollisionFlags::Below));
}

TEST_F(Controllers, NeverPassThroughAWallWhateverTheMove) {
    struct Case {
        const char* name;
        float wallThickness;
        glm::vec3 motion;
        int moves;
    };
    const Case cases[] = {
        {"one long push", 0.2f, {0, 0, 10}, 1},
        {"thin wall, one long push", 0.02f, {0, 0, 10}, 1},
        {"thin wall, repeated pushes", 0.02f, {0, 0, 3}, 5},
        {"thin wall, long diagonal", 0.02f, {7, 0, 7}, 1},
        {"thin wall, steps of one radius", 0.02f, {0, 0, 0.5f}, 20},
        {"paper wall", 0.0f, {0, 0, 0.9f}, 10},
    };
    for (const Case& c : cases) {
        World caseWorld;
        SceneObject& wall = caseWorld.CreateObject("wall");
        wall.transform().SetPosition({0, 1, 3});
        wall.AddComponent<BoxCollider>().SetSize({40, 2, c.wallThickness});
        SceneObject& player = caseWorld.CreateObject("player");
        auto& controller = player.AddComponent<CharacterController>();
        controller.SetCenter({0, 1, 0});
        for (int i = 0; i < c.moves; ++i) {
            controller.Move(c.motion);
        }
        // With thickness 0.02 the face is at 2.99 and the center may reach 2.49; a wall of no
        // thickness still blocks, at 2.5. Only this upper limit is checked, so a diagonal push is
        // free to slide along x.
        const float face = 3.0f - c.wallThickness / 2;
        EXPECT_LE(player.transform().position().z, face - 0.5f + kTolerance) << c.name;
    }
}

TEST_F(Controllers, StayOutOfBothWallsOfACorner) {
    Wall({0, 1, 2}, {10, 2, 0.2f});  // face at z = 1.9
    Wall({2, 1, 0}, {0.2f, 2, 10});  // face at x = 1.9
    CharacterController& controller = MakeController("player", {0, 0, 0});
    controller.Move({10, 0, 10});
    // Pushing again from inside the corner, with unequal parts, checks that sliding off one wall
    // doesn't press the capsule into the other.
    controller.Move({1, 0, 3});
    const glm::vec3 at = controller.transform().position();
    EXPECT_LE(at.x, 1.4f + kTolerance);
    EXPECT_LE(at.z, 1.4f + kTolerance);
}

TEST_F(Controllers, GoAroundARoundPost) {
    SceneObject& post = world.CreateObject("post");
    post.transform().SetPosition({0.3f, 0, 2});
    post.AddComponent<SphereCollider>().SetRadius(0.2f);
    CharacterController& controller = MakeController("player", {0, 0, 0});
    for (int i = 0; i < 40; ++i) {
        controller.Move({0, 0, 0.1f});
        const glm::vec3 at = controller.transform().position();
        // Seen from above, the two centers must stay 0.5 + 0.2 = 0.7 apart at every move, not just
        // at the end.
        EXPECT_GE(glm::length(glm::vec2(at.x - 0.3f, at.z - 2.0f)), 0.7f - kTolerance);
    }
    EXPECT_GT(controller.transform().position().z, 3.0f) << "it slid past the post";
}

TEST_F(Controllers, FallUntilTheGroundAndReportStandingOnIt) {
    world.Step(0.02f);  // a frame time for velocity
    CharacterController& controller = MakeController("player", {0, 2.5f, 0});
    struct Expect {
        float y;
        bool grounded;
    };
    const Expect expected[] = {{1.5f, false}, {0.5f, false}, {0.0f, true}, {0.0f, true}};
    for (const Expect& e : expected) {
        const float before = controller.transform().position().y;
        const CollisionFlags flags = controller.Move({0, -1, 0});
        const float y = controller.transform().position().y;
        EXPECT_NEAR(y, e.y, kTolerance);
        EXPECT_EQ(controller.isGrounded(), e.grounded) << "at " << y;
        EXPECT_EQ(HasAny(flags, CollisionFlags::Below), e.grounded) << "at " << y;
        // Velocity comes from the distance covered, not the one asked for: -1 / 0.02 = -50 for the
        // first two moves, -25 for the landing, which has only 0.5 left to fall, and 0 when
        // already standing.
        EXPECT_NEAR(controller.velocity().y, (y - before) / 0.02f, 0.01f);
    }
    controller.Move({0, 0.5f, 0});
    EXPECT_FALSE(controller.isGrounded()) << "rising leaves the ground";
}

TEST_F(Controllers, OnlySolidsAtTheirHeightBlock) {
    struct Case {
        const char* name;
        glm::vec3 center;
        glm::vec3 size;
        bool trigger;
        bool blocks;
    };
    const Case cases[] = {
        {"low wall", {0, 0.25f, 2}, {10, 0.5f, 0.2f}, false, true},
        {"floor slab", {0, -0.5f, 2}, {10, 1, 10}, false, false},
        {"beam overhead", {0, 3, 2}, {10, 1, 0.2f}, false, false},
        {"trigger wall", {0, 1, 2}, {10, 2, 0.2f}, true, false},
    };
    for (const Case& c : cases) {
        World caseWorld;
        SceneObject& thing = caseWorld.CreateObject(c.name);
        thing.transform().SetPosition(c.center);
        auto& box = thing.AddComponent<BoxCollider>();
        box.SetSize(c.size);
        box.SetIsTrigger(c.trigger);
        SceneObject& player = caseWorld.CreateObject("player");
        auto& controller = player.AddComponent<CharacterController>();
        controller.SetCenter({0, 1, 0});
        controller.Move({0, 0, 4});
        // A free move ends at z = 4 and one stopped by the low wall at 1.9 - 0.5 = 1.4, so 3 tells
        // them apart. The slab's top only meets the feet at y = 0, and the beam starts at 2.5,
        // above the capsule's top at 2.
        EXPECT_EQ(player.transform().position().z < 3.0f, c.blocks) << c.name;
    }
}

TEST_F(Controllers, OtherMoversPassThroughAControllerThatDetectsNoCollisions) {
    CharacterController& still = MakeController("still", {0, 0, 2});
    CharacterController& walker = MakeController("walker", {0, 0, 0});
    walker.Move({0, 0, 4});
    // The centers stop two radii apart: 2 - 0.5 - 0.5 = 1.
    EXPECT_NEAR(walker.transform().position().z, 1.0f, kTolerance) << "blocked by the capsule";
    still.SetDetectCollisions(false);
    walker.Move({0, 0, 4});
    EXPECT_NEAR(walker.transform().position().z, 5.0f, kTolerance);
}

TEST_F(Controllers, IgnoreTheirOwnBodysColliders) {
    CharacterController& controller = MakeController("player", {0, 0, 0});
    controller.sceneObject().AddComponent<PhysicsBody>();
    SceneObject& shield = world.CreateObject("shield", &controller.transform());
    // The shield is 1 deep and so covers z from 0.1 to 1.1, overlapping the capsule and lying in
    // its path. It would block the move if it didn't belong to the same body through its parent.
    shield.transform().SetLocalPosition({0, 1, 0.6f});
    shield.AddComponent<BoxCollider>();
    controller.Move({0, 0, 1});
    EXPECT_NEAR(controller.transform().position().z, 1.0f, kTolerance);
}

TEST_F(Controllers, DoNothingWhileSwitchedOff) {
    CharacterController& controller = MakeController("player", {0, 0, 0});
    controller.SetEnabled(false);
    EXPECT_EQ(controller.Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(controller.transform().position(), glm::vec3(0, 0, 0));
}

TEST_F(Controllers, TheirCapsuleEntersTriggers) {
    Note("note", {0, 0, 2});
    CharacterController& controller = MakeController("player", {0, 0, 0});
    controller.sceneObject().AddComponent<ContactProbe>(log);
    EXPECT_EQ(Step(), Log{});
    controller.Move({0, 0, 2});
    // The capsule is in the trigger as soon as Move returns, but the callbacks come with the next
    // step. No body is needed for this.
    EXPECT_EQ(Step(), (Log{"note start player", "player start note"}));
}

}  // namespace
}  // namespace engine::testing
