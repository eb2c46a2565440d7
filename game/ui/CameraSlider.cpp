/*
 * Ties a slider to a camera's field of view: at creation the camera places the slider, and from
 * then on the slider's value overwrites the camera's in every update.
 */
#include "game/ui/CameraSlider.h"

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Main::Scripts {

void CameraSlider::OnCreate() {
    engine::Slider* slider = _slider.get();
    const engine::VirtualCamera* camera = cam.get();
    if (!slider || !camera) {
        return;
    }
    // The inverse of the mix in OnUpdate(): 50 degrees gives (50 - 40) / 40 = 0.25. A camera
    // outside the range starts the slider at an end.
    const float along =
        (camera->fieldOfView - kMinFieldOfView) / (kMaxFieldOfView - kMinFieldOfView);
    slider->SetValue(glm::clamp(along, 0.0f, 1.0f));
    ShowFieldOfView(camera->fieldOfView);
}

void CameraSlider::OnUpdate() {
    const engine::Slider* slider = _slider.get();
    engine::VirtualCamera* camera = cam.get();
    if (!slider || !camera) {
        return;
    }
    camera->fieldOfView = glm::mix(kMinFieldOfView, kMaxFieldOfView, slider->value());
    ShowFieldOfView(camera->fieldOfView);
}

void CameraSlider::ShowFieldOfView(float fieldOfView) const {
    if (engine::Text* label = fovText.get()) {
        label->text = fmt::format("FOV {}", fieldOfView);
    }
}

}  // namespace Main::Scripts
