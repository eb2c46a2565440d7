/*
 * Checks how agents find their way and walk on a navigation mesh built from walkable grounds and
 * obstacles. The tests place objects in a world, build the mesh, give agents a destination and
 * step the world until they arrive or the time is up. They also cover what happens when the mesh
 * is rebuilt, an agent is moved from outside, or more agents join than the crowd was set up for.
 * Agents may exist before the mesh does, but they accept a destination only once it has been
 * built.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"
#include "engine/nav/NavigationSystem.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A 20 x 20 ground around the origin, split by a wall along z at x = 0 that leaves a gap
// of 4 units at z > 6.
class NavAgentTest : public ::testing::Test {
protected:
    // Only places the objects; each test builds the mesh itself, so it can change settings or add
    // agents first. The wall is 16 long and centred at z = -2, so it reaches from -10, the
    // ground's edge, to 6. With a height of 2 and its centre at y = 1 it stands on the ground.
    NavAgentTest() {
        SceneObject& ground = world.CreateObject("Ground");
        ground.AddComponent<NavWalkable>().size = {20.0f, 0.0f, 20.0f};
        SceneObject& wallObject = world.CreateObject("Wall");
        wallObject.transform().SetPosition({0.0f, 1.0f, -2.0f});
        wall = &wallObject.AddComponent<NavObstacle>();
        wall->size = {1.0f, 2.0f, 16.0f};
    }

    // The position is set before the component is added, so the agent starts out at its place
    // instead of at the origin.
    NavAgent& MakeAgent(glm::vec3 position) {
        SceneObject& object = world.CreateObject("Helper");
        object.transform().SetPosition(position);
        return object.AddComponent<NavAgent>();
    }

    // Runs frames until done() or the time is up; each frame the probe sees the agent.
    void Run(
        float seconds, const std::function<bool()>& done,
        const std::function<void()>& probe = [] {}) {
        // The condition is checked before each frame, so one that already holds runs no frame at
        // all. Running out of time is not an error here; the caller has to check afterwards how
        // the run ended.
        for (float t = 0.0f; t < seconds && !done(); t += kFrame) {
            world.Step(kFrame);
            probe();
        }
    }

    // Matches the wall set up in the constructor, 1 unit thick around x = 0. Its faces do not
    // count as inside, and height is ignored.
    [[nodiscard]] bool InsideWall(glm::vec3 p) const {
        return std::abs(p.x) < 0.5f && p.z > -10.0f && p.z < 6.0f;
    }

    World world;
    // Must stay below the world, since members are initialized in the order of their declaration
    // and this one is taken from it.
    NavigationSystem& navigation = world.System<NavigationSystem>();
    // Set by the constructor; the rebuild test switches this obstacle off.
    NavObstacle* wall = nullptr;
};

TEST_F(NavAgentTest, WalksAroundTheWallToItsDestination) {
    ASSERT_TRUE(navigation.Build());
    NavAgent& agent = MakeAgent({-5.0f, 0.0f, 0.0f});
    agent.stoppingDistance = 0.5f;
    const glm::vec3 target{5.0f, 0.0f, 0.0f};
    ASSERT_TRUE(agent.SetDestination(target));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());
    // Through the gap: well over the straight 10 units.
    const float first = agent.remainingDistance();
    // The shortest way round the wall's corners at (-0.5, 6) and (0.5, 6) is 7.5 + 1 + 7.5 = 16
    // units. The agent keeps some distance from the wall, so its path must be a little longer.
    EXPECT_GT(first, 16.0f);
    EXPECT_LT(first, 20.0f);

    float previous = first;
    int movingFrames = 0;
    Run(
        20.0f, [&] { return !agent.hasPath(); },
        [&] {
            const glm::vec3 p = agent.transform().position();
            // An ASSERT inside the lambda ends only this call of the probe, not the test; the
            // failure is recorded and the run goes on.
            ASSERT_FALSE(InsideWall(p)) << "at " << p.x << ", " << p.z;
            ASSERT_NEAR(p.y, 0.0f, 0.02f) << "stands on the ground";
            // The way left may not grow from frame to frame, apart from a small tolerance, so a
            // detour or a step back would show.
            EXPECT_LE(agent.remainingDistance(), previous + 0.05f);
            previous = agent.remainingDistance();
            movingFrames += glm::length(agent.velocity()) > 0.5f ? 1 : 0;
        });

    // Separates an arrival, which drops the path, from a run that merely used up its 20 seconds.
    EXPECT_FALSE(agent.hasPath()) << "did not arrive";
    EXPECT_LE(agent.remainingDistance(), agent.stoppingDistance);
    EXPECT_LE(glm::distance(agent.transform().position(), target), agent.stoppingDistance + 0.5f);
    // About 20 units at 3.5 units per second.
    EXPECT_GT(movingFrames, 4 * 60);
    // The agent faces the way it walked (+x on the last stretch).
    EXPECT_GT(agent.transform().forward().x, 0.5f);
    // Once arrived it slows to a halt and stays.
    Run(2.0f, [] { return false; });
    EXPECT_LT(glm::length(agent.velocity()), 0.01f);
    EXPECT_LE(glm::distance(agent.transform().position(), target), agent.stoppingDistance + 0.5f);
}

TEST_F(NavAgentTest, WarpTeleportsOntoTheMeshAndDropsThePath) {
    ASSERT_TRUE(navigation.Build());
    NavAgent& agent = MakeAgent({-5.0f, 0.0f, 0.0f});
    ASSERT_TRUE(agent.SetDestination({5.0f, 0.0f, 0.0f}));

    // The point lies beyond the wall, so the agent is placed there directly and does not have to
    // walk.
    ASSERT_TRUE(agent.Warp({4.0f, 0.0f, -3.0f}));
    EXPECT_FALSE(agent.hasPath());
    EXPECT_NEAR(agent.transform().position().x, 4.0f, 0.01f);
    EXPECT_NEAR(agent.transform().position().z, -3.0f, 0.01f);
    Run(0.5f, [] { return false; });
    EXPECT_NEAR(agent.transform().position().x, 4.0f, 0.01f) << "a warped agent stays put";

    // Into the wall: put beside it, outside the agent's radius.
    ASSERT_TRUE(agent.Warp({0.1f, 0.0f, 0.0f}));
    // Half the wall's thickness plus the agent's radius, less a small tolerance. The absolute
    // value accepts either side of the wall.
    EXPECT_GE(std::abs(agent.transform().position().x), 0.5f + agent.radius - 0.05f);

    // Far from any ground: refused, the agent stays.
    const glm::vec3 before = agent.transform().position();
    EXPECT_FALSE(agent.Warp({100.0f, 0.0f, 100.0f}));
    // Compared exactly, since a refused warp must not move the agent at all.
    EXPECT_EQ(agent.transform().position(), before);
}

// A destination off the mesh snaps to the nearest point within the sample extents (5
// units); farther away SetDestination returns false and keeps the current path.
TEST_F(NavAgentTest, DestinationOffTheMeshSnapsOrIsRefused) {
    ASSERT_TRUE(navigation.Build());
    struct Case {
        const char* what;
        glm::vec3 target;
        bool accepted;
        float snappedX;  // x of the destination on the mesh
    };
    // Snapped points keep clear of edges by about the agent's size: x = 1 lies beyond the wall's
    // face at 0.5, and 9.25 short of the ground's end at 10. The target at x = 12 is under 3 units
    // from the mesh and is accepted; the one at 40 is about 30 units away and is refused.
    const Case cases[] = {
        {"on the ground", {5.0f, 0.0f, 0.0f}, true, 5.0f},
        {"inside the wall, nearer its +x side", {0.3f, 0.0f, 0.0f}, true, 1.0f},
        {"past the ground's edge", {12.0f, 0.0f, 0.0f}, true, 9.25f},
        {"above the ground", {5.0f, 3.0f, 0.0f}, true, 5.0f},
        {"far off the ground", {40.0f, 0.0f, 0.0f}, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavAgent& agent = MakeAgent({6.0f, 0.0f, -6.0f});
        // Gives the agent a good path first, so that a refusal can be told by this destination
        // still being in place.
        ASSERT_TRUE(agent.SetDestination({6.0f, 0.0f, 6.0f}));
        EXPECT_EQ(agent.SetDestination(c.target), c.accepted);
        if (c.accepted) {
            EXPECT_NEAR(agent.destination().x, c.snappedX, 0.25f);
            EXPECT_NEAR(agent.destination().y, 0.0f, 0.01f);
        } else {
            EXPECT_TRUE(agent.hasPath());
            EXPECT_NEAR(agent.destination().z, 6.0f, 0.01f) << "the old path is kept";
        }
        // The next case puts its agent on the same spot, so this one is removed and a frame is run
        // before that.
        world.Destroy(agent.sceneObject());
        world.Step(kFrame);
    }
}

TEST_F(NavAgentTest, RebuildKeepsAgentsWalkingFromWhereTheyStand) {
    ASSERT_TRUE(navigation.Build());
    NavAgent& walker = MakeAgent({-5.0f, 0.0f, 0.0f});
    NavAgent& idle = MakeAgent({-3.0f, 0.0f, -6.0f});
    ASSERT_TRUE(walker.SetDestination({5.0f, 0.0f, 0.0f}));
    // One second brings the walker on its way but not yet round the wall, so the rebuild happens
    // in the middle of a path.
    Run(1.0f, [] { return false; });
    const glm::vec3 walkerBefore = walker.transform().position();
    const glm::vec3 idleBefore = idle.transform().position();
    const float remainingBefore = walker.remainingDistance();

    // The wall goes (a field opened): the way is now straight.
    wall->SetEnabled(false);
    ASSERT_TRUE(navigation.Rebuild());

    EXPECT_TRUE(walker.isOnNavMesh());
    EXPECT_TRUE(idle.isOnNavMesh());
    // No frame runs between the two readings, so any larger shift could only come from the
    // rebuild.
    EXPECT_LT(glm::distance(walker.transform().position(), walkerBefore), 0.05f);
    EXPECT_LT(glm::distance(idle.transform().position(), idleBefore), 0.05f);
    EXPECT_TRUE(walker.hasPath());
    EXPECT_FALSE(idle.hasPath());
    // After one second at up to 3.5 units per second, at least 12.5 of the 16 units remain. The
    // straight line from there, near (-2.9, 2.8), is only about 8.4 units, so the saving is well
    // above 3.
    EXPECT_LT(walker.remainingDistance(), remainingBefore - 3.0f);
    // The path can be as long as the direct distance only if it has no bends left.
    EXPECT_NEAR(walker.remainingDistance(),
                glm::distance(walker.transform().position(), walker.destination()), 0.1f);

    // Stays true once a single frame has seen the walker inside. It moves about 0.06 units per
    // frame, so crossing a wall 1 unit thick takes some 17 frames and cannot be missed.
    bool crossedOldWall = false;
    Run(
        10.0f, [&] { return !walker.hasPath(); },
        [&] { crossedOldWall |= InsideWall(walker.transform().position()); });
    EXPECT_FALSE(walker.hasPath());
    EXPECT_TRUE(crossedOldWall) << "the new mesh lets it walk straight through";
}

TEST_F(NavAgentTest, StoppedAgentHaltsAndResumes) {
    ASSERT_TRUE(navigation.Build());
    // Start and goal are on the same side of the wall, so the way is a straight 16 units along z.
    NavAgent& agent = MakeAgent({3.0f, 0.0f, -8.0f});
    ASSERT_TRUE(agent.SetDestination({3.0f, 0.0f, 8.0f}));
    Run(1.0f, [] { return false; });
    // The agent has to be moving first, or the halt below would prove nothing.
    ASSERT_GT(glm::length(agent.velocity()), 1.0f);

    agent.SetStopped(true);
    Run(1.0f, [] { return false; });
    EXPECT_LT(glm::length(agent.velocity()), 0.01f);
    // Measured after a second of slowing down, so the check covers standing still and not the
    // braking distance.
    const glm::vec3 halted = agent.transform().position();
    Run(0.5f, [] { return false; });
    EXPECT_LT(glm::distance(agent.transform().position(), halted), 0.01f);
    // Stopping only pauses the agent: the path is kept, and it walks on without a new destination.
    EXPECT_TRUE(agent.hasPath());

    agent.SetStopped(false);
    Run(10.0f, [&] { return !agent.hasPath(); });
    EXPECT_FALSE(agent.hasPath());
    EXPECT_NEAR(agent.transform().position().z, 8.0f, 0.2f);
}

TEST_F(NavAgentTest, MovingTheTransformWarpsTheAgentAndKeepsItsDestination) {
    ASSERT_TRUE(navigation.Build());
    NavAgent& agent = MakeAgent({3.0f, 0.0f, -8.0f});
    ASSERT_TRUE(agent.SetDestination({3.0f, 0.0f, 8.0f}));
    world.Step(kFrame);

    // Moves the object behind the agent's back; the agent takes over the new place in the next
    // frame. The tolerance of 0.2 leaves room for what it walks in that frame.
    agent.transform().SetPosition({6.0f, 0.0f, 0.0f});
    world.Step(kFrame);
    EXPECT_LT(glm::distance(agent.transform().position(), glm::vec3(6.0f, 0.0f, 0.0f)), 0.2f);
    EXPECT_TRUE(agent.hasPath());
    // The vectors hold x and z. From (6, 0) to (3, 8) is about 8.5 units, while the old path was
    // 16 long, so this holds only if the path was worked out again from the new place.
    EXPECT_NEAR(agent.remainingDistance(),
                glm::distance(glm::vec2(6.0f, 0.0f), glm::vec2(3.0f, 8.0f)), 0.3f);
}

TEST_F(NavAgentTest, CrowdGrowsPastItsCapacityWithoutLosingPaths) {
    // Set before the build, with room for two agents, so that the third one forces the crowd to
    // grow while the first already has a path.
    navigation.settings.crowdCapacity = 2;
    ASSERT_TRUE(navigation.Build());
    NavAgent& walker = MakeAgent({3.0f, 0.0f, -8.0f});
    ASSERT_TRUE(walker.SetDestination({3.0f, 0.0f, 8.0f}));
    NavAgent& second = MakeAgent({-3.0f, 0.0f, -8.0f});
    NavAgent& third = MakeAgent({-6.0f, 0.0f, -8.0f});
    EXPECT_TRUE(second.isOnNavMesh());
    EXPECT_TRUE(third.isOnNavMesh());
    EXPECT_TRUE(walker.hasPath());
    // The third agent walks on the other side of the wall, so the two walkers do not get in each
    // other's way.
    ASSERT_TRUE(third.SetDestination({-6.0f, 0.0f, 8.0f}));
    Run(10.0f, [&] { return !walker.hasPath() && !third.hasPath(); });
    EXPECT_NEAR(walker.transform().position().z, 8.0f, 0.2f);
    EXPECT_NEAR(third.transform().position().z, 8.0f, 0.2f);
    // The second agent was never given a destination and must still be where it started.
    EXPECT_NEAR(second.transform().position().z, -8.0f, 0.2f);
}

TEST_F(NavAgentTest, AgentsWaitForTheFirstBuild) {
    NavAgent& agent = MakeAgent({-5.0f, 0.0f, 0.0f});
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({5.0f, 0.0f, 0.0f}));
    world.Step(kFrame);

    ASSERT_TRUE(navigation.Build());
    // No frame runs after the build, so the build itself must have put the waiting agent on the
    // mesh.
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({5.0f, 0.0f, 0.0f}));
}

TEST(NavigationSystemTest, BuildsAfterASceneLoads) {
    World world;
    NavAgent* agent = nullptr;
    // The callback runs when the scene loads and fills in the agent pointer, which is therefore
    // checked before use below.
    world.scenes().Register("Field", [&](Scene&) {
        world.CreateObject("Ground").AddComponent<NavWalkable>().size = {10.0f, 0.0f, 10.0f};
        SceneObject& helper = world.CreateObject("Helper");
        helper.transform().SetPosition({2.0f, 0.0f, 2.0f});
        agent = &helper.AddComponent<NavAgent>();
    });
    world.scenes().LoadSceneAsync("Field");
    // Nothing here calls Build; loading the scene must bring it about within these three frames.
    for (int frame = 0; frame < 3; ++frame) {
        world.Step(kFrame);
    }
    NavigationSystem* navigation = world.FindSystem<NavigationSystem>();
    ASSERT_NE(navigation, nullptr);
    EXPECT_TRUE(navigation->hasNavMesh());
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->isOnNavMesh());
    glm::vec3 onMesh;
    // The ground reaches 5 units to each side. The point at -4 lies on it, while -40 is 35 units
    // away, too far to snap.
    EXPECT_TRUE(navigation->SamplePosition({-4.0f, 0.0f, -4.0f}, onMesh));
    EXPECT_FALSE(navigation->SamplePosition({-40.0f, 0.0f, -4.0f}, onMesh));
}

TEST(NavigationSystemTest, RotatedWallBlocksItsOwnFootprint) {
    World world;
    NavigationSystem& navigation = world.System<NavigationSystem>();
    world.CreateObject("Ground").AddComponent<NavWalkable>().size = {20.0f, 0.0f, 20.0f};
    SceneObject& wall = world.CreateObject("Wall");
    // Turned by 45 degrees, the wall lies along the line x = z. The point (2, 2) is about 2.8
    // units from its centre, within the half length of 4, while (2, -2) is as far off to the side.
    // Without the turn (2, 2) would be free, and a box drawn around the turned wall, reaching
    // about 3.2 each way, would block (2, -2) as well.
    wall.transform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    wall.AddComponent<NavObstacle>().size = {1.0f, 2.0f, 8.0f};
    ASSERT_TRUE(navigation.Build());

    glm::vec3 onMesh;
    // On the wall's diagonal the nearest walkable point is off it; beside the ends it is not.
    ASSERT_TRUE(navigation.SamplePosition({2.0f, 0.0f, 2.0f}, onMesh));
    EXPECT_GT(glm::distance(onMesh, glm::vec3(2.0f, 0.0f, 2.0f)), 0.9f);
    ASSERT_TRUE(navigation.SamplePosition({2.0f, 0.0f, -2.0f}, onMesh));
    EXPECT_LT(glm::distance(onMesh, glm::vec3(2.0f, 0.0f, -2.0f)), 0.1f);
}

}  // namespace
}  // namespace engine
