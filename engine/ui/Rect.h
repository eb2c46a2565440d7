#pragma once

#include <glm/glm.hpp>

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    [[nodiscard]] glm::vec2 max() const { return min + size; }
    [[nodiscard]] glm::vec2 center() const { return min + size * 0.5f; }
    [[nodiscard]] float width() const { return size.x; }
    [[nodiscard]] float height() const { return size.y; }
    // Edges included.
    [[nodiscard]] bool Contains(glm::vec2 point) const {
        const glm::vec2 high = max();
        return point.x >= min.x && point.y >= min.y && point.x <= high.x && point.y <= high.y;
    }
    // The point at normalised coordinates (0, 0) = lower-left, (1, 1) = upper-right.
    [[nodiscard]] glm::vec2 PointAt(glm::vec2 normalized) const { return min + size * normalized; }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
