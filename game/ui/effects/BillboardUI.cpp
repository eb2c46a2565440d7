#include "game/ui/effects/BillboardUI.h"

#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "game/framework/utils/Helper.h"

namespace Tavo::Corrin::Utilities {

void BillboardUI::OnCreate() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        Helper::LogError("Main Camera is empty!");
        return;
    }
    camTransform = camera->transform();
    auto* canvas = sceneObject().GetComponent<engine::Canvas>();
    if (canvas && !canvas->worldCamera) {
        canvas->worldCamera = camera;
    }
}

// After everything else of the frame has moved the canvas, so it is drawn facing the camera.
void BillboardUI::OnLateUpdate() {
    if (!camTransform) {
        return;
    }
    const engine::Transform& cam = *camTransform;
    transform().LookAt(transform().position() + cam.forward(), cam.up());
}

}  // namespace Tavo::Corrin::Utilities
