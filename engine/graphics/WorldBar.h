#pragma once

#include <glm/glm.hpp>

#include "engine/graphics/Billboard.h"

namespace engine {

// A progress bar in the world that faces the camera and fills from left to right.
class WorldBar final : public Billboard {
public:
    float fill = 0.0f;  // 0..1; values outside are drawn clamped
    glm::vec4 fillColor{0.35f, 0.85f, 0.35f, 1.0f};
    glm::vec4 backColor{0.1f, 0.1f, 0.1f, 0.55f};
    glm::vec2 size{1.2f, 0.18f};  // world width and height

    [[nodiscard]] float ClampedFill() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
