#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class UiRect;

// Something the UI pass draws in its object's rectangle: an image or a text. A graphic that
// is a raycast target takes the pointer where it is drawn, for its object and the objects
// above it, and hides what lies below from the pointer.
class Graphic : public Component {
public:
    // Red, green, blue, alpha, each 0..1.
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    [[nodiscard]] float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    [[nodiscard]] UiRect* rect() const;

protected:
    explicit Graphic(bool isRaycastTarget) : raycastTarget(isRaycastTarget) {}
};

}  // namespace engine
