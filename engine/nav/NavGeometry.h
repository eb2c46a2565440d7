#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A volume carved out of the walkable ground: its outline on the ground plane (convex,
// y ignored) and its vertical extent.
struct NavObstacleVolume {
    std::vector<glm::vec3> outline;
    float bottom = 0.0f;
    float top = 0.0f;
};

// What the navigation mesh is baked from: walkable faces and blocking volumes, in world
// space.
class NavGeometry {
public:
    // The top face of a box (center and size in the object's space) becomes walkable.
    void AddWalkableBox(const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size);
    // The box blocks every agent whose body would overlap it.
    void AddObstacleBox(const glm::mat4& localToWorld, glm::vec3 center, glm::vec3 size);

    // Three corners per triangle.
    [[nodiscard]] const std::vector<glm::vec3>& walkableTriangles() const {
        return walkableTriangles_;
    }
    [[nodiscard]] const std::vector<NavObstacleVolume>& obstacles() const { return obstacles_; }
    [[nodiscard]] bool empty() const { return walkableTriangles_.empty(); }

private:
    std::vector<glm::vec3> walkableTriangles_;
    std::vector<NavObstacleVolume> obstacles_;
};

}  // namespace engine
