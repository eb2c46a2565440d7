#pragma once

#include <glm/glm.hpp>

namespace engine {

// The six planes that bound what a view-projection matrix shows, for skipping what lies
// wholly outside.
struct ViewFrustum {
    glm::vec4 planes[6];  // inside where dot(xyz, point) + w >= 0; xyz has length 1

    [[nodiscard]] static ViewFrustum Of(const glm::mat4& viewProjection);
    // False only when the sphere lies entirely outside.
    [[nodiscard]] bool MaySee(glm::vec3 centre, float radius) const;
};

// What one frame is seen through: matrices and the camera's axes in world space.
struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 position{0.0f};
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};

    // From a view and projection matrix pair (left-handed: +Z looks forward).
    [[nodiscard]] static CameraView FromMatrices(const glm::mat4& view,
                                                 const glm::mat4& projection);
    // The view used while a scene has no camera: high above the origin, looking down and
    // forward the way the game's camera does.
    [[nodiscard]] static CameraView Overview(float aspect);
};

}  // namespace engine
