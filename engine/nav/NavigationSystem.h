#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/WorldSystem.h"
#include "engine/event/Event.h"
#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavMeshBaker.h"

class dtCrowd;
class dtNavMeshQuery;

namespace engine {

class NavAgent;
class NavObstacle;
class NavWalkable;
class World;

// The navigation mesh of the loaded level and the crowd that walks agents over it. The
// mesh is baked from the enabled NavWalkable and NavObstacle components right after every
// scene load (before any OnStart, so agents can be sent off at once), and again whenever
// Rebuild is called or a requested rebuild comes due. Between bakes they are not looked at:
// whoever opens or closes ground later, OnStart included, asks for a bake. After the
// components' OnUpdate a requested rebuild runs, then the crowd moves every agent and the
// agents write their transforms.
class NavigationSystem final : public WorldSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    NavBuildSettings settings;

    // Bakes the mesh now. Every agent is put back on it where it stands and walks on to its
    // destination. False when there is nothing walkable; agents then stand still until a
    // later bake succeeds.
    bool Build();
    // Bakes again, e.g. once the grey volume of an opened field is gone.
    bool Rebuild() { return Build(); }
    // Bakes once at the next navigation update however often it is asked before then, so
    // grounds opening together cost one bake. A bake costs milliseconds: a frame that has
    // baked already leaves the request to the next frame, so no frame bakes twice this way.
    void RequestRebuild() { rebuildRequested_ = true; }
    // Bakes run so far, scene loads and requests included.
    [[nodiscard]] uint64_t bakeCount() const { return bakeCount_; }

    [[nodiscard]] bool hasNavMesh() const { return mesh_ != nullptr; }
    // The point of the mesh nearest to position, within settings.sampleExtents.
    [[nodiscard]] bool SamplePosition(glm::vec3 position, glm::vec3& onMesh) const;
    // The first turn of the shortest walk over the mesh from `from` to `to` (`to` itself when
    // the way is straight). False when either end is off the mesh or no walk joins them.
    [[nodiscard]] bool FirstTurn(glm::vec3 from, glm::vec3 to, glm::vec3& turn) const;

    void OnUpdate(World& world) override;
    void OnEndOfFrame(World& world) override;

private:
    friend class NavAgent;
    friend class NavObstacle;
    friend class NavWalkable;

    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };
    struct Scratch;

    void Add(NavWalkable& walkable);
    void Remove(NavWalkable& walkable);
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    bool SetDestination(NavAgent& agent, glm::vec3 target);
    bool Warp(NavAgent& agent, glm::vec3 position);

    void WatchSceneLoads(World& world);
    void ResetCrowd(int capacity);
    bool Place(NavAgent& agent, glm::vec3 position);
    void Unplace(NavAgent& agent);
    // targetRef is the mesh polygon under target.
    bool FollowPath(NavAgent& agent, unsigned int targetRef, glm::vec3 target);
    void Push(NavAgent& agent);
    void Pull(NavAgent& agent, float deltaTime);
    [[nodiscard]] float CorridorDistance(const NavAgent& agent);
    void CheckArrival(NavAgent& agent);

    // Declared in this order so the crowd and the query go before the mesh they use.
    NavMeshPtr mesh_;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::unique_ptr<Scratch> scratch_;
    int crowdCapacity_ = 0;
    uint64_t bakeCount_ = 0;
    bool rebuildRequested_ = false;
    bool bakedThisFrame_ = false;
    std::vector<NavWalkable*> walkables_;
    std::vector<NavObstacle*> obstacles_;
    std::vector<NavAgent*> agents_;
    Subscription sceneLoaded_;
};

}  // namespace engine
