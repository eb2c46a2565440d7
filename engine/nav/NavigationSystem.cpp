/*
 * Bakes the navigation mesh from the registered components and walks agents over it with a Detour
 * crowd. Build runs after a scene load or a requested rebuild and replaces mesh, query and crowd
 * together. In each update Push hands outside moves and changed values to the crowd, the crowd
 * takes its step, and Pull copies positions back to the transforms. An agent's crowdIndex_ is its
 * slot in the crowd, with -1 for none. Path searches share one set of buffers in Scratch.
 */
#include "engine/nav/NavigationSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <spdlog/spdlog.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGeometry.h"
#include "engine/nav/NavObstacle.h"
#include "engine/nav/NavWalkable.h"

namespace engine {
namespace {

// The header names polygon references without including Detour.
static_assert(std::is_same_v<dtPolyRef, unsigned int>);

// The crowd keeps corridors of this many polygons; a longer path walks to its last one.
constexpr int kMaxPathPolys = 256;
// Size of the shared corner buffers. When a route has more corners, CorridorDistance measures the
// rest as a straight line.
constexpr int kMaxCorners = 32;
// Nodes one search may open. It bounds memory, and a search that runs out returns a partial path.
constexpr int kQueryNodes = 2048;
// The crowd slows down smoothly on the last stretch; this close counts as arrived.
constexpr float kArrivedDistance = 0.05f;
// Moving the transform farther than this from where the agent put it warps the agent.
constexpr float kMovedOutsideSquared = 1e-6f;

constexpr unsigned char kSteering = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                    DT_CROWD_SEPARATION | DT_CROWD_OPTIMIZE_VIS |
                                    DT_CROWD_OPTIMIZE_TOPO;

glm::vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

dtCrowdAgentParams CrowdParams(const NavAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    // Only the speed limit drops to 0; the target stays set in the crowd, so a released agent
    // walks on along its path.
    params.maxSpeed = agent.isStopped() ? 0.0f : agent.speed;
    // Both ranges scale with the radius: the default 0.5 gives 6 units for neighbours and 15 for
    // path shortening.
    params.collisionQueryRange = agent.radius * 12.0f;
    params.pathOptimizationRange = agent.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = kSteering;
    return params;
}

void TurnTowards(Transform& transform, glm::vec3 velocity, float degreesPerSecond,
                 float deltaTime) {
    // Compares squares, so the limit is 0.01 units per second. Slower movement has no dependable
    // direction, and the agent keeps its heading.
    if (velocity.x * velocity.x + velocity.z * velocity.z < 1e-4f) {
        return;
    }
    const glm::quat current = transform.rotation();
    // Walking along +z is a yaw of 0 and along +x a yaw of 90 degrees. Height is ignored, so
    // agents stay upright on slopes.
    const glm::quat target =
        Transform::FromEuler({0.0f, glm::degrees(std::atan2(velocity.x, velocity.z)), 0.0f});
    // A quaternion and its negative are the same rotation, so the absolute value picks the shorter
    // way round. The clamp keeps a dot product rounded above 1 from turning acos into NaN.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(current, target)));
    const float angle = glm::degrees(2.0f * std::acos(cosHalf));
    const float step = degreesPerSecond * deltaTime;
    // At 120 degrees per second a frame of 0.05 seconds allows 6 degrees, so a turn of 60 degrees
    // advances by a tenth. An angle of 0 takes the first branch, which avoids dividing by it.
    transform.SetRotation(angle <= step ? target : glm::slerp(current, target, step / angle));
}

}  // namespace

// Buffers reused by the path queries, so their contents last only until the next one. Const
// methods such as FirstTurn write here too, so queries on one system must not run at the same
// time.
struct NavigationSystem::Scratch {
    dtQueryFilter filter;
    std::array<dtPolyRef, kMaxPathPolys> path{};
    std::array<float, kMaxCorners * 3> cornerVerts{};
    std::array<unsigned char, kMaxCorners> cornerFlags{};
    std::array<dtPolyRef, kMaxCorners> cornerPolys{};

    Scratch() { filter.setIncludeFlags(kNavWalkableFlag); }

    bool FindNearest(const dtNavMeshQuery* query, glm::vec3 point, glm::vec3 extents,
                     dtPolyRef& ref, glm::vec3& onMesh) const {
        // Detour reports success even when the box holds no polygon and leaves the reference at 0,
        // so status and reference are both tested. On failure onMesh is left untouched.
        ref = 0;
        float nearest[3];
        if (!query ||
            dtStatusFailed(query->findNearestPoly(glm::value_ptr(point), glm::value_ptr(extents),
                                                  &filter, &ref, nearest)) ||
            ref == 0) {
            return false;
        }
        onMesh = ToVec3(nearest);
        return true;
    }
};

void NavigationSystem::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

void NavigationSystem::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

NavigationSystem::NavigationSystem() : scratch_(std::make_unique<Scratch>()) {}

// Defined here because destroying the owning pointers needs the complete Scratch type.
NavigationSystem::~NavigationSystem() = default;

// Returns false with mesh, query and crowd all empty when the bake or the query fails. Agents keep
// hasPath_ and destination_ even then, so a later successful build can send them on.
bool NavigationSystem::Build() {
    ++bakeCount_;
    // Cleared before the bake, so a failed one uses up the request and is not repeated every
    // frame.
    rebuildRequested_ = false;
    bakedThisFrame_ = true;
    NavGeometry geometry;
    for (const NavWalkable* walkable : walkables_) {
        geometry.AddWalkableBox(walkable->transform().localToWorldMatrix(), walkable->center,
                                walkable->size);
    }
    for (const NavObstacle* obstacle : obstacles_) {
        geometry.AddObstacleBox(obstacle->transform().localToWorldMatrix(), obstacle->center,
                                obstacle->size);
    }
    // Crowd and query hold pointers into the old mesh, so they go before it is replaced.
    crowd_.reset();
    query_.reset();
    for (NavAgent* agent : agents_) {
        // Slots of the old crowd mean nothing in the next one.
        agent->crowdIndex_ = -1;
        agent->velocity_ = glm::vec3(0.0f);
    }
    mesh_ = BakeNavMesh(geometry, settings);
    if (!mesh_) {
        return false;
    }
    query_.reset(dtAllocNavMeshQuery());
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kQueryNodes))) {
        spdlog::error("The navigation query could not be created");
        query_.reset();
        mesh_.reset();
        return false;
    }
    // Leaves a slot for every registered agent: 100 agents with a configured capacity of 64 get
    // 100.
    ResetCrowd(std::max(settings.crowdCapacity, static_cast<int>(agents_.size())));
    return true;
}

// Before a successful build the query is null and FindNearest answers false.
bool NavigationSystem::SamplePosition(glm::vec3 position, glm::vec3& onMesh) const {
    dtPolyRef ref = 0;
    return scratch_->FindNearest(query_.get(), position, settings.sampleExtents, ref, onMesh);
}

bool NavigationSystem::FirstTurn(glm::vec3 from, glm::vec3 to, glm::vec3& turn) const {
    Scratch& s = *scratch_;
    dtPolyRef fromRef = 0;
    dtPolyRef toRef = 0;
    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    if (!s.FindNearest(query_.get(), from, settings.sampleExtents, fromRef, start) ||
        !s.FindNearest(query_.get(), to, settings.sampleExtents, toRef, end)) {
        return false;
    }
    int count = 0;
    if (dtStatusFailed(query_->findPath(fromRef, toRef, glm::value_ptr(start), glm::value_ptr(end),
                                        &s.filter, s.path.data(), &count, kMaxPathPolys)) ||
        count == 0) {
        return false;
    }
    // The straight path starts at `start`; its second point is the first turn.
    int corners = 0;
    if (dtStatusFailed(query_->findStraightPath(
            glm::value_ptr(start), glm::value_ptr(end), s.path.data(), count, s.cornerVerts.data(),
            s.cornerFlags.data(), s.cornerPolys.data(), &corners, kMaxCorners)) ||
        corners == 0) {
        return false;
    }
    // Each corner takes three floats, so the second one starts at index 3. When start and end
    // coincide there may be a single corner, and that one is returned.
    turn = ToVec3(&s.cornerVerts[static_cast<size_t>(std::min(corners - 1, 1)) * 3]);
    return true;
}

void NavigationSystem::ResetCrowd(int capacity) {
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(capacity, settings.crowdMaxAgentRadius, mesh_.get())) {
        spdlog::error("The navigation crowd could not be created");
        crowd_.reset();
        return;
    }
    // Agents use filter 0, because CrowdParams leaves the filter type at zero.
    crowd_->getEditableFilter(0)->setIncludeFlags(kNavWalkableFlag);
    crowdCapacity_ = capacity;
    // Every agent starts again where it stands and walks on to where it was going.
    for (NavAgent* agent : agents_) {
        agent->crowdIndex_ = -1;
        // Remembered first, because hasPath_ is cleared so that an agent that finds no mesh does
        // not count as walking. SetDestination sets it again on success.
        const bool walking = agent->hasPath_;
        agent->hasPath_ = false;
        if (Place(*agent, agent->transform().position()) && walking) {
            SetDestination(*agent, agent->destination_);
        }
    }
}

void NavigationSystem::WatchSceneLoads(World& world) {
    // Every Add calls this, but the check keeps one subscription, so a scene load bakes once
    // however many components registered.
    if (!sceneLoaded_.active()) {
        sceneLoaded_ =
            world.scenes().sceneLoaded.Subscribe([this](Scene&, LoadSceneMode) { Build(); });
    }
}

void NavigationSystem::Add(NavWalkable& walkable) {
    WatchSceneLoads(walkable.sceneObject().world());
    walkables_.push_back(&walkable);
}

void NavigationSystem::Remove(NavWalkable& walkable) {
    std::erase(walkables_, &walkable);
}

void NavigationSystem::Add(NavObstacle& obstacle) {
    WatchSceneLoads(obstacle.sceneObject().world());
    obstacles_.push_back(&obstacle);
}

void NavigationSystem::Remove(NavObstacle& obstacle) {
    std::erase(obstacles_, &obstacle);
}

void NavigationSystem::Add(NavAgent& agent) {
    WatchSceneLoads(agent.sceneObject().world());
    agents_.push_back(&agent);
    agent.crowdIndex_ = -1;
    agent.hasPath_ = false;
    // Without a crowd the agent is only listed; ResetCrowd places it after the next bake.
    if (!crowd_) {
        return;
    }
    // With a capacity of 64 the 65th agent doubles it to 128. ResetCrowd places every listed
    // agent, the new one included, so Place is not called again here.
    if (static_cast<int>(agents_.size()) > crowdCapacity_) {
        ResetCrowd(crowdCapacity_ * 2);
    } else {
        Place(agent, agent.transform().position());
    }
}

void NavigationSystem::Remove(NavAgent& agent) {
    Unplace(agent);
    agent.hasPath_ = false;
    std::erase(agents_, &agent);
}

// Callers make sure the crowd exists. The agent starts without speed or target, and any walk has
// to be set up again afterwards.
bool NavigationSystem::Place(NavAgent& agent, glm::vec3 position) {
    dtPolyRef ref = 0;
    glm::vec3 onMesh;
    if (!scratch_->FindNearest(query_.get(), position, settings.sampleExtents, ref, onMesh)) {
        // Warns once per agent, since placement is tried again after later bakes.
        if (!agent.warnedOffMesh_) {
            spdlog::warn("NavAgent '{}' is too far from the navigation mesh to walk", agent.name());
            agent.warnedOffMesh_ = true;
        }
        return false;
    }
    const dtCrowdAgentParams params = CrowdParams(agent);
    agent.crowdIndex_ = crowd_->addAgent(glm::value_ptr(onMesh), &params);
    agent.velocity_ = glm::vec3(0.0f);
    agent.remainingDistance_ = 0.0f;
    // The transform snaps to the mesh, and the same point is remembered so that Push does not take
    // the snap for a move from outside.
    agent.transform().SetPosition(onMesh);
    agent.placedPosition_ = onMesh;
    // The crowd returns -1 when it has no free slot.
    return agent.crowdIndex_ >= 0;
}

void NavigationSystem::Unplace(NavAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) {
        crowd_->removeAgent(agent.crowdIndex_);
    }
    agent.crowdIndex_ = -1;
    agent.velocity_ = glm::vec3(0.0f);
}

bool NavigationSystem::Warp(NavAgent& agent, glm::vec3 position) {
    glm::vec3 onMesh;
    // The spot is looked up before anything changes, so a failed warp leaves the agent in place
    // with its path.
    if (!crowd_ || !SamplePosition(position, onMesh)) {
        return false;
    }
    Unplace(agent);
    agent.hasPath_ = false;
    return Place(agent, onMesh);
}

bool NavigationSystem::SetDestination(NavAgent& agent, glm::vec3 target) {
    dtPolyRef targetRef = 0;
    glm::vec3 onMesh;
    if (agent.crowdIndex_ < 0 ||
        !scratch_->FindNearest(query_.get(), target, settings.sampleExtents, targetRef, onMesh) ||
        !FollowPath(agent, targetRef, onMesh)) {
        return false;
    }
    // The point on the mesh is stored, which can differ from the requested target.
    agent.destination_ = onMesh;
    agent.hasPath_ = true;
    agent.remainingDistance_ = CorridorDistance(agent);
    // A target already within reach ends the path at once, and the call still returns true.
    CheckArrival(agent);
    return true;
}

// Finds the whole path now and hands it to the crowd as a finished request, instead of the
// crowd's own search that is spread over several frames.
bool NavigationSystem::FollowPath(NavAgent& agent, unsigned int targetRef, glm::vec3 target) {
    dtCrowdAgent* walker = crowd_->getEditableAgent(agent.crowdIndex_);
    if (!walker || !walker->active || walker->corridor.getFirstPoly() == 0) {
        return false;
    }
    auto& path = scratch_->path;
    int count = 0;
    // The search starts from the polygon and position the crowd holds, because the result replaces
    // the corridor under the walker's feet.
    const dtStatus status = query_->findPath(walker->corridor.getFirstPoly(), targetRef,
                                             walker->npos, glm::value_ptr(target),
                                             &scratch_->filter, path.data(), &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) {
        return false;
    }
    // An unreachable target is walked as close as the mesh allows.
    const dtPolyRef last = path[static_cast<size_t>(count - 1)];
    float end[3];
    dtVcopy(end, glm::value_ptr(target));
    // The path stops short when the target cannot be reached or lies beyond kMaxPathPolys, so the
    // end point moves onto the last polygon found.
    if (last != targetRef) {
        query_->closestPointOnPoly(last, glm::value_ptr(target), end, nullptr);
    }
    walker->corridor.setCorridor(end, path.data(), count);
    // The cached walls around the walker are dropped, and the crowd collects them again.
    walker->boundary.reset();
    // Leaves the walker as if the crowd's own request had finished. The last polygon found becomes
    // the target, so a shortened path counts as complete and the crowd does not keep replanning
    // towards a polygon it cannot reach.
    walker->partial = false;
    walker->targetRef = last;
    dtVcopy(walker->targetPos, end);
    walker->targetPathqRef = DT_PATHQ_INVALID;
    walker->targetReplan = false;
    walker->targetReplanTime = 0.0f;
    walker->targetState = DT_CROWDAGENT_TARGET_VALID;
    return true;
}

void NavigationSystem::OnUpdate(World& world) {
    // A request made after a bake in the same frame waits; OnEndOfFrame clears the flag and the
    // next update bakes.
    if (rebuildRequested_ && !bakedThisFrame_) {
        Build();
    }
    if (!crowd_) {
        return;
    }
    const float deltaTime = world.clock().deltaTime;
    for (NavAgent* agent : agents_) {
        Push(*agent);
    }
    // With the clock at zero the crowd stands still, but Push and Pull still run, so outside moves
    // take effect.
    if (deltaTime > 0.0f) {
        crowd_->update(deltaTime, nullptr);
    }
    for (NavAgent* agent : agents_) {
        Pull(*agent, deltaTime);
    }
}

void NavigationSystem::OnEndOfFrame(World& /*world*/) {
    bakedThisFrame_ = false;
}

// Before the crowd moves: picks up transforms moved from outside and changed scene values.
void NavigationSystem::Push(NavAgent& agent) {
    const glm::vec3 position = agent.transform().position();
    const glm::vec3 moved = position - agent.placedPosition_;
    // The limit is 0.001 units: a shift of 0.002 squares to 4e-6, above 1e-6, and warps. If no
    // mesh is near, the warp fails and Pull puts the transform back where the crowd has the agent.
    if (agent.crowdIndex_ >= 0 && glm::dot(moved, moved) > kMovedOutsideSquared) {
        const bool walking = agent.hasPath_;
        if (Warp(agent, position) && walking) {
            SetDestination(agent, agent.destination_);
        }
    }
    if (agent.crowdIndex_ >= 0) {
        const dtCrowdAgentParams params = CrowdParams(agent);
        crowd_->updateAgentParameters(agent.crowdIndex_, &params);
    }
}

// After the crowd moved: writes the transform and checks for arrival.
void NavigationSystem::Pull(NavAgent& agent, float deltaTime) {
    if (agent.crowdIndex_ < 0) {
        return;
    }
    const dtCrowdAgent* walker = crowd_->getAgent(agent.crowdIndex_);
    const glm::vec3 position = ToVec3(walker->npos);
    agent.velocity_ = ToVec3(walker->vel);
    agent.transform().SetPosition(position);
    // Remembered as the agent's own placement, for the comparison in the next Push.
    agent.placedPosition_ = position;
    if (agent.updateRotation) {
        TurnTowards(agent.transform(), agent.velocity_, agent.angularSpeed, deltaTime);
    }
    // Once the agent has arrived this is skipped, so remainingDistance_ keeps its last value.
    if (agent.hasPath_) {
        agent.remainingDistance_ = CorridorDistance(agent);
        CheckArrival(agent);
    }
}

// Adds up the legs between corners: from (0,0,0) by (3,0,0) to an end at (3,0,4) it is 3 + 4 = 7,
// not the straight 5. The agent must have a slot in the crowd.
float NavigationSystem::CorridorDistance(const NavAgent& agent) {
    dtPathCorridor& corridor = crowd_->getEditableAgent(agent.crowdIndex_)->corridor;
    Scratch& s = *scratch_;
    const int corners =
        corridor.findCorners(s.cornerVerts.data(), s.cornerFlags.data(), s.cornerPolys.data(),
                             kMaxCorners, query_.get(), &s.filter);
    glm::vec3 from = ToVec3(corridor.getPos());
    float distance = 0.0f;
    for (int i = 0; i < corners; ++i) {
        const glm::vec3 corner = ToVec3(&s.cornerVerts[static_cast<size_t>(i) * 3]);
        distance += glm::distance(from, corner);
        from = corner;
    }
    const bool reachedEnd =
        corners > 0 && (s.cornerFlags[static_cast<size_t>(corners - 1)] & DT_STRAIGHTPATH_END);
    // Without the end flag the corner list stops early, so the straight line to the corridor's
    // target stands in for the rest.
    if (!reachedEnd) {
        distance += glm::distance(from, ToVec3(corridor.getTarget()));
    }
    return distance;
}

void NavigationSystem::CheckArrival(NavAgent& agent) {
    // A stoppingDistance of 0 still ends the walk at 0.05 units, and one of 2 ends it with 1.8
    // left. Clearing the crowd's target lets the agent come to rest.
    if (agent.remainingDistance_ <= std::max(agent.stoppingDistance, kArrivedDistance)) {
        crowd_->resetMoveTarget(agent.crowdIndex_);
        agent.hasPath_ = false;
    }
}

}  // namespace engine
