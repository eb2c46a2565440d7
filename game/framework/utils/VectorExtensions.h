#pragma once

#include <glm/glm.hpp>

namespace Tavo::Corrin {

// Vector helpers on the ground plane (XZ) and in the screen plane (XY). Angles in degrees.
class VectorExtensions {
public:
    // y set to 0.
    [[nodiscard]] static glm::vec3 Flattened(glm::vec3 vector);
    // The distance between a and b, heights ignored.
    [[nodiscard]] static float FlatDistance(glm::vec3 a, glm::vec3 b);
    [[nodiscard]] static float ManhattanDistance(glm::vec3 a, glm::vec3 b);
    [[nodiscard]] static glm::vec3 Abs(glm::vec3 vector);
    // Rotated about the z axis.
    [[nodiscard]] static glm::vec3 ApplyRotationToVector(glm::vec3 vec, float angle);
    // Rotated about the y axis.
    [[nodiscard]] static glm::vec3 ApplyRotationToVectorXZ(glm::vec3 vec, float angle);
    // atan2(y, x) of the direction, in [0, 360).
    [[nodiscard]] static float GetAngleFromVectorFloat(glm::vec3 dir);
    // atan2(z, x) of the direction, in [0, 360).
    [[nodiscard]] static float GetAngleFromVectorFloatXZ(glm::vec3 dir);
    // GetAngleFromVectorFloat rounded.
    [[nodiscard]] static int GetAngleFromVector(glm::vec3 dir);
    // atan2(y, x) rounded, in (-180, 180].
    [[nodiscard]] static int GetAngleFromVector180(glm::vec3 dir);
};

}  // namespace Tavo::Corrin
