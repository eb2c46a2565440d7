/*
 * Maps between canvas space and screen pixels, and lays the tree out again when the screen size
 * changes. Conversions on a nested canvas first climb to the topmost canvas, whose render mode,
 * reference resolution and camera decide the answer. Screen space needs just pivot and scale
 * arithmetic, while world space relies on a camera and can fail. The one value kept between calls
 * is the last screen size laid out.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Canvas::OnCreate() {
    sceneObject().world().System<EventSystem>();
    if (!rect()) {
        sceneObject().AddComponent<UiRect>();
    }
}

void Canvas::OnEnable() {
    Refresh();
}

bool Canvas::isRootCanvas() const {
    return &rootCanvas() == this;
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // The walk goes on past the first canvas it finds, so the last match, the topmost one, wins.
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        if (const Canvas* above = t->sceneObject().GetComponent<Canvas>()) {
            root = above;
        }
    }
    return *root;
}

bool Canvas::isScreenSpace() const {
    return rootCanvas().renderMode == RenderMode::ScreenSpace;
}

glm::vec2 Canvas::screenSize() const {
    const InputState& input = sceneObject().world().System<InputSystem>().state();
    return {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    if (root.renderMode == RenderMode::WorldSpace) {
        return 1.0f;
    }
    // Blending in log space makes a half match scale like the geometric mean of both ratios.
    const glm::vec2 ratio = screenSize() / root.referenceResolution;
    // On a 2250 x 2436 screen with a 1125 x 2436 reference the ratios are 2 and 1; a match of 0.5
    // mixes the logs 1 and 0 to 0.5, giving a scale of about 1.41.
    return std::exp2(glm::mix(std::log2(ratio.x), std::log2(ratio.y), root.matchWidthOrHeight));
}

glm::vec2 Canvas::screenSizeInCanvasUnits() const {
    return screenSize() / scaleFactor();
}

Camera* Canvas::eventCamera() const {
    const Canvas& root = rootCanvas();
    if (root.renderMode == RenderMode::ScreenSpace) {
        return nullptr;
    }
    return root.worldCamera ? root.worldCamera.get() : Camera::main();
}

UiRect* Canvas::rect() const {
    return sceneObject().GetComponent<UiRect>();
}

bool Canvas::WorldToScreenPoint(glm::vec3 world, glm::vec2& screen) const {
    const Canvas& root = rootCanvas();
    if (root.renderMode == RenderMode::ScreenSpace) {
        const glm::vec3 local = root.transform().InverseTransformPoint(world);
        const glm::vec2 pivot = root.rect() ? root.rect()->pivot() : glm::vec2(0.5f);
        // Local positions count from the pivot, screen pixels from the bottom-left corner. At
        // scale 2 on a screen 1000 pixels wide with pivot 0.5, local x 100 lands on pixel 700.
        screen = glm::vec2(local) * scaleFactor() + pivot * screenSize();
        return true;
    }
    const Camera* camera = eventCamera();
    if (!camera) {
        return false;
    }
    const glm::vec3 point = camera->WorldToScreenPoint(world);
    screen = glm::vec2(point);
    // The screen point is written even when the result is false because the depth is not positive.
    return point.z > 0.0f;
}

bool Canvas::ScreenPointToRay(glm::vec2 screen, Ray& ray) const {
    const Canvas& root = rootCanvas();
    if (root.renderMode == RenderMode::ScreenSpace) {
        const glm::vec2 pivot = root.rect() ? root.rect()->pivot() : glm::vec2(0.5f);
        // Inverse of the mapping in WorldToScreenPoint: pixel 700 in the same setup goes back to
        // local x 100.
        const glm::vec2 local = (screen - pivot * screenSize()) / scaleFactor();
        ray.origin = root.transform().TransformPoint(glm::vec3(local, 0.0f));
        ray.direction = root.transform().TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f));
        return true;
    }
    const Camera* camera = eventCamera();
    if (!camera) {
        return false;
    }
    ray = camera->ScreenPointToRay(screen);
    return true;
}

void Canvas::Refresh() {
    if (!isRootCanvas() || renderMode != RenderMode::ScreenSpace) {
        return;
    }
    const glm::vec2 size = screenSize();
    if (size == refreshedScreenSize_) {
        return;
    }
    refreshedScreenSize_ = size;
    if (UiRect* root = rect()) {
        root->RelayoutChildren();
    }
}

}  // namespace engine
