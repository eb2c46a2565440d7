#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/graphics/DrawableSlot.h"

namespace engine {

// A line through world-space points in a flat colour, drawn as thin boxes from each point to
// the next: a path, an aim line, a developer's sketch.
class LineRenderer final : public Component, public DrawableSlot {
public:
    float width = 0.1f;
    glm::vec4 color{1.0f};  // alpha below 1 draws it see-through
    bool visible = true;

    [[nodiscard]] const std::vector<glm::vec3>& positions() const { return positions_; }
    [[nodiscard]] int positionCount() const { return static_cast<int>(positions_.size()); }
    // Keeps the points already there; new ones start at the origin.
    void SetPositionCount(int count);
    // Outside 0 .. positionCount - 1 it does nothing.
    void SetPosition(int index, glm::vec3 position);
    void SetPositions(const std::vector<glm::vec3>& positions) { positions_ = positions; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<glm::vec3> positions_;
};

}  // namespace engine
