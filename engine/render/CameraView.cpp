/*
 * Derives a camera's world position, axes and combined matrix from its view and projection, and
 * tests spheres against the six planes of a view-projection matrix. View space is left-handed and
 * clip depth runs from -w to w.
 */
#include "engine/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

ViewFrustum ViewFrustum::Of(const glm::mat4& viewProjection) {
    const auto row = [&](int i) {
        return glm::vec4(viewProjection[0][i], viewProjection[1][i], viewProjection[2][i],
                         viewProjection[3][i]);
    };
    // A point is shown when -w <= x, y, z <= w in clip space.
    ViewFrustum f{};
    // For x, -w <= x becomes row 3 + row 0 >= 0 and x <= w becomes row 3 - row 0 >= 0, so the
    // inside is the positive side of each plane.
    for (int axis = 0; axis < 3; ++axis) {
        f.planes[axis * 2] = row(3) + row(axis);
        f.planes[axis * 2 + 1] = row(3) - row(axis);
    }
    // Unit normals turn the plane test into a distance that can be compared with a radius.
    for (glm::vec4& plane : f.planes) {
        plane /= glm::length(glm::vec3(plane));
    }
    return f;
}

// With radius 2, a centre 1.5 outside a plane is kept and one 2.5 outside is rejected. A sphere
// near a corner can pass while wholly out of view.
bool ViewFrustum::MaySee(glm::vec3 centre, float radius) const {
    for (const glm::vec4& plane : planes) {
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) {
            return false;
        }
    }
    return true;
}

CameraView CameraView::FromMatrices(const glm::mat4& view, const glm::mat4& projection) {
    CameraView v;
    v.view = view;
    v.projection = projection;
    v.viewProjection = projection * view;
    const glm::mat4 toWorld = glm::inverse(view);
    v.position = glm::vec3(toWorld[3]);
    v.right = glm::normalize(glm::vec3(toWorld[0]));
    v.up = glm::normalize(glm::vec3(toWorld[1]));
    // Column 2 points forward because a left-handed view looks along +z.
    v.forward = glm::normalize(glm::vec3(toWorld[2]));
    return v;
}

CameraView CameraView::Overview(float aspect) {
    const glm::vec3 eye{0.0f, 13.0f, -9.0f};
    const glm::vec3 target{0.0f, 0.0f, 1.5f};
    return FromMatrices(glm::lookAtLH(eye, target, glm::vec3(0.0f, 1.0f, 0.0f)),
                        glm::perspectiveLH_NO(glm::radians(50.0f), aspect, 0.3f, 300.0f));
}

}  // namespace engine
