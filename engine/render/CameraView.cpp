#include "engine/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

CameraView CameraView::FromMatrices(const glm::mat4& view, const glm::mat4& projection) {
    CameraView v;
    v.view = view;
    v.projection = projection;
    v.viewProjection = projection * view;
    const glm::mat4 toWorld = glm::inverse(view);
    v.position = glm::vec3(toWorld[3]);
    v.right = glm::normalize(glm::vec3(toWorld[0]));
    v.up = glm::normalize(glm::vec3(toWorld[1]));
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
