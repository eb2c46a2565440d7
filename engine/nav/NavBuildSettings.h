#pragma once

#include <glm/glm.hpp>

namespace engine {

// How the navigation mesh is baked and searched. Read at every build.
struct NavBuildSettings {
    // Voxel size of the bake: smaller cells follow obstacle edges more closely but cost more.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    // The agent the mesh is baked for: walls are pushed back by agentRadius, openings lower
    // than agentHeight are closed, steps up to agentMaxClimb are walkable.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    // A bake with more cells than this uses larger cells, so a huge level still bakes as
    // one tile in bounded time and memory.
    int maxCells = 4'000'000;
    // Half size of the box searched around a point for the nearest spot of the mesh
    // (destinations, warps and agents placed off the mesh).
    glm::vec3 sampleExtents{5.0f, 5.0f, 5.0f};
    // Agents the crowd holds before it grows.
    int crowdCapacity = 64;
    // The largest agent radius the crowd plans its neighbour grid for.
    float crowdMaxAgentRadius = 2.0f;
};

}  // namespace engine
