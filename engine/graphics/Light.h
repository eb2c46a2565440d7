#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/graphics/DrawableSlot.h"

namespace engine {

// The scene's sun: one directional light plus an even ambient term. The renderer uses the
// first enabled one; a scene without a light is lit with these same defaults.
class Light final : public Component, public DrawableSlot {
public:
    static constexpr glm::vec3 kDefaultDirection{0.3f, -1.0f, 0.8f};
    static constexpr glm::vec3 kDefaultColor{1.0f, 0.98f, 0.92f};
    static constexpr float kDefaultIntensity = 0.5f;
    static constexpr glm::vec3 kDefaultAmbient{0.6f, 0.61f, 0.66f};

    glm::vec3 direction = kDefaultDirection;  // where the light travels, in world space
    glm::vec3 color = kDefaultColor;
    float intensity = kDefaultIntensity;
    glm::vec3 ambient = kDefaultAmbient;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
