/*
 * Computes vector lengths, rotations and angles as pure functions of their arguments, so calls may
 * come in any order. Angles go in and out in degrees and are converted to and from radians inside.
 */
#include "game/framework/utils/VectorExtensions.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace Tavo::Corrin {
namespace {

float Degrees(float y, float x) {
    return glm::degrees(std::atan2(y, x));
}

// The zero vector comes back unchanged instead of being divided by its zero length; its angle is
// then atan2(0, 0) = 0.
glm::vec3 Normalised(glm::vec3 v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : v;
}

}  // namespace

glm::vec3 VectorExtensions::Flattened(glm::vec3 vector) {
    return {vector.x, 0.0f, vector.z};
}

float VectorExtensions::FlatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(Flattened(a) - Flattened(b));
}

float VectorExtensions::ManhattanDistance(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = Abs(a - b);
    return d.x + d.y + d.z;
}

glm::vec3 VectorExtensions::Abs(glm::vec3 vector) {
    return glm::abs(vector);
}

glm::vec3 VectorExtensions::ApplyRotationToVector(glm::vec3 vec, float angle) {
    return glm::angleAxis(glm::radians(angle), glm::vec3(0, 0, 1)) * vec;
}

glm::vec3 VectorExtensions::ApplyRotationToVectorXZ(glm::vec3 vec, float angle) {
    return glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)) * vec;
}

float VectorExtensions::GetAngleFromVectorFloat(glm::vec3 dir) {
    const glm::vec3 n = Normalised(dir);
    const float angle = Degrees(n.y, n.x);
    // atan2 is negative below the x axis, so a full turn is added: (0, -1, 0) gives -90 and
    // returns 270.
    return angle < 0.0f ? angle + 360.0f : angle;
}

float VectorExtensions::GetAngleFromVectorFloatXZ(glm::vec3 dir) {
    const glm::vec3 n = Normalised(dir);
    const float angle = Degrees(n.z, n.x);
    return angle < 0.0f ? angle + 360.0f : angle;
}

int VectorExtensions::GetAngleFromVector(glm::vec3 dir) {
    // Rounding comes after the wrap, so the result can be 360: 359.7 rounds up to it.
    return static_cast<int>(std::lround(GetAngleFromVectorFloat(dir)));
}

int VectorExtensions::GetAngleFromVector180(glm::vec3 dir) {
    const glm::vec3 n = Normalised(dir);
    return static_cast<int>(std::lround(Degrees(n.y, n.x)));
}

}  // namespace Tavo::Corrin
