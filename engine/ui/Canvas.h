#pragma once

#include <glm/glm.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/Ray.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class UiRect;

// The root of a user-interface tree. Its object carries a UiRect (added when the canvas is
// created if missing).
//
// Screen space: the canvas covers the screen and is scaled to a reference resolution
// (1125 x 2436 matched on height unless set): one canvas unit is scaleFactor() screen
// pixels. The world space of the objects below it is the canvas root's own space, in canvas
// units, so moving UI objects to each other's world positions works as usual; the canvas
// maps that space to the screen, and its own transform does not move it on screen.
//
// World space: the canvas is a rectangle placed in 3D by its transform (the transform's
// scale turns canvas units into world units); its UiRect's size is the canvas size.
//
// A canvas below another canvas lays out as a plain rectangle of its parent and sorts with
// its root canvas.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenSpace, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpace;
    // Higher draws on top and receives the pointer first.
    int sortingOrder = 0;
    glm::vec2 referenceResolution{1125.0f, 2436.0f};
    // 0 matches the width, 1 the height; values between blend the two.
    float matchWidthOrHeight = 1.0f;
    // World space: the camera that shows the canvas, for pointer hits; empty: the main camera.
    Ref<Camera> worldCamera;

    [[nodiscard]] bool isRootCanvas() const;
    [[nodiscard]] const Canvas& rootCanvas() const;
    [[nodiscard]] bool isScreenSpace() const;
    // Screen pixels per canvas unit for a screen-space canvas; 1 in world space.
    [[nodiscard]] float scaleFactor() const;
    // The screen in canvas units: the size of a screen-space root canvas's rectangle.
    [[nodiscard]] glm::vec2 screenSizeInCanvasUnits() const;
    [[nodiscard]] glm::vec2 screenSize() const;
    // World space: worldCamera, or the main camera. Null for a screen-space canvas.
    [[nodiscard]] Camera* eventCamera() const;
    [[nodiscard]] UiRect* rect() const;

    // Between world points of objects below this canvas and screen pixels (origin
    // bottom-left). False when a world-space canvas has no camera.
    [[nodiscard]] bool WorldToScreenPoint(glm::vec3 world, glm::vec2& screen) const;
    // The ray that hits what shows at a screen point: straight into a screen-space canvas,
    // or the camera's ray for a world-space one.
    [[nodiscard]] bool ScreenPointToRay(glm::vec2 screen, Ray& ray) const;

    // Places the objects below again when the screen size changed since the last refresh, so
    // they keep their anchored positions. The event system calls it every frame the screen
    // size changes; it also runs when the canvas is enabled.
    void Refresh();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    glm::vec2 refreshedScreenSize_{0.0f};
};

}  // namespace engine
