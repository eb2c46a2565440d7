#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class NavigationSystem;

// Walks its object over the navigation mesh. The crowd of the NavigationSystem moves the
// agent after every frame's OnUpdate; the agent then writes its position to the transform
// and turns it towards where it walks. Moving the transform from outside warps the agent
// to the new spot. Paths are found at once, so remainingDistance is valid right after
// SetDestination.
class NavAgent : public Component {
public:
    // Scene values; changes apply at the next crowd update. The distance kept from walls is
    // the bake's agentRadius; radius spaces agents from each other.
    float speed = 3.5f;           // units per second
    float acceleration = 8.0f;    // units per second squared
    float angularSpeed = 120.0f;  // degrees per second
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    bool updateRotation = true;

    // Finds a path to the point of the mesh nearest to target (within the navigation
    // settings' sampleExtents: a target inside an obstacle is walked to the obstacle's
    // edge). False, keeping the current path, when no mesh is that close or the agent is
    // not on the mesh.
    bool SetDestination(glm::vec3 target);
    // Puts the agent at the nearest point of the mesh to position, without a path. False
    // when no mesh is near.
    bool Warp(glm::vec3 position);

    [[nodiscard]] glm::vec3 destination() const { return destination_; }
    // Path length along the corridor to the destination (not the straight line) while
    // walking; once arrived, what was left when the agent stopped; 0 before any destination
    // and after a warp.
    [[nodiscard]] float remainingDistance() const { return remainingDistance_; }
    [[nodiscard]] glm::vec3 velocity() const { return velocity_; }
    // True from SetDestination until the agent is within stoppingDistance of the destination.
    [[nodiscard]] bool hasPath() const { return hasPath_; }
    // Paths are computed synchronously, so none is ever waiting.
    [[nodiscard]] bool pathPending() const { return false; }
    [[nodiscard]] bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    // A stopped agent keeps its path but slows to a halt until it is released.
    [[nodiscard]] bool isStopped() const { return isStopped_; }
    void SetStopped(bool stopped) { isStopped_ = stopped; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    int crowdIndex_ = -1;
    glm::vec3 destination_{0.0f};
    glm::vec3 placedPosition_{0.0f};  // where the agent last put its transform
    glm::vec3 velocity_{0.0f};
    float remainingDistance_ = 0.0f;
    bool hasPath_ = false;
    bool isStopped_ = false;
    bool warnedOffMesh_ = false;
};

}  // namespace engine
