#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/graphics/Billboard.h"

namespace engine {

// Text in the world that always faces the camera, centred on its anchor: price labels,
// the "MAX" sign over a full stack. Lines break at '\n'.
class WorldLabel final : public Billboard {
public:
    WorldLabel() = default;
    explicit WorldLabel(std::string label, float height = 0.5f)
        : text(std::move(label)), size(height) {}

    std::string text;
    float size = 0.5f;  // world height of one line
    glm::vec4 color{1.0f};
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.0f};  // alpha 0: no outline

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
