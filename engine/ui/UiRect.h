#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

// The rectangle of a user-interface object inside its parent's rectangle.
//
// Anchors are normalised points of the parent's rectangle (0, 0 lower-left, 1, 1
// upper-right); when they differ, the rectangle stretches with its parent. The pivot is the
// normalised point of the rectangle that sits at its anchored position and around which it
// scales and rotates. sizeDelta is the size added to the span between the anchors (the
// plain size when both anchors are equal). All lengths are canvas units.
//
// The object's transform holds the placement: its local position is the anchored position
// measured from the anchor reference point, its local scale and rotation apply around the
// pivot. Moving the transform (a tween, a world-position move) moves the anchored position
// with it; changing anchors, pivot, size, a parent's size or the screen keeps the anchored
// positions and moves the transforms. A UiRect whose parent object has none lays out as a
// root: its parent rectangle is an empty one at the parent's origin.
class UiRect final : public Component {
public:
    [[nodiscard]] glm::vec2 anchorMin() const { return anchorMin_; }
    [[nodiscard]] glm::vec2 anchorMax() const { return anchorMax_; }
    [[nodiscard]] glm::vec2 pivot() const { return pivot_; }
    [[nodiscard]] glm::vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(glm::vec2 anchor);
    void SetAnchorMax(glm::vec2 anchor);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 size);

    // The pivot's position relative to the anchor reference point, in the parent's units.
    [[nodiscard]] glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 position);

    // The rectangle in its own space: the pivot is at the origin.
    [[nodiscard]] Rect rect() const;
    [[nodiscard]] UiRect* parentRect() const;
    // The root canvas above this object (or on it); null outside any canvas.
    [[nodiscard]] const Canvas* canvas() const;

    // Corners in world space: lower-left, upper-left, upper-right, lower-right. For a
    // screen-space canvas, world space is the canvas root's space (see Canvas).
    [[nodiscard]] std::array<glm::vec3, 4> GetWorldCorners() const;
    // The smallest screen rectangle (pixels, origin bottom-left) holding the four corners;
    // empty outside a canvas or when a world-space canvas has no camera.
    [[nodiscard]] Rect ScreenRect() const;
    // Where a screen point falls in this rectangle's own space (pivot at the origin),
    // following rotations and scales. False when the point cannot be mapped: no canvas, no
    // camera, the rectangle seen edge-on or behind the camera.
    [[nodiscard]] bool ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) const;
    [[nodiscard]] bool ContainsScreenPoint(glm::vec2 screen) const;

    // Writes the transforms of every rectangle below from its anchored position. Canvases
    // call it when the screen size changes.
    void RelayoutChildren();

protected:
    void OnCreate() override;

private:
    [[nodiscard]] glm::vec2 AnchorReference() const;
    [[nodiscard]] Rect ParentRectOrEmpty() const;
    [[nodiscard]] bool Synced() const;
    template <class Change>
    void ChangeLayout(Change change);

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
    // The anchored position as last set, and the local position written for it: a transform
    // moved since then adds its move to the anchored position.
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 writtenLocalPosition_{0.0f};
    ObjectId syncedParent_;
    bool synced_ = false;
};

}  // namespace engine
