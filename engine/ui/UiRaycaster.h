#pragma once

#include <glm/glm.hpp>

namespace engine {

class Graphic;
class Transform;
class World;

// Finds the graphic that takes the pointer at a screen point: among the raycast targets of
// enabled canvases whose rectangle holds the point, the one drawn on top. Screen-space
// canvases are above world-space ones; then a higher sortingOrder wins; within a canvas,
// later in the hierarchy (children after their parent, later siblings after earlier ones)
// is on top. Inactive objects, disabled graphics, disabled canvases and objects below a
// canvas group that does not block raycasts are skipped.
class UiRaycaster {
public:
    [[nodiscard]] static Graphic* Topmost(const World& world, glm::vec2 screen);

private:
    struct Hit {
        Graphic* graphic = nullptr;
        bool screenSpace = false;
        int sortingOrder = 0;
        int order = 0;
    };
    struct Walk {
        glm::vec2 screen;
        bool screenSpace;
        int sortingOrder;
        int order;
        Hit best;
    };

    static void Visit(const Transform& t, bool blocked, Walk& walk);
    [[nodiscard]] static bool Above(const Hit& a, const Hit& b);
};

}  // namespace engine
