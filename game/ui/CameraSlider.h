#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
class VirtualCamera;
}  // namespace engine

namespace Main::Scripts {

// A developer control: a 0..1 slider that sets a virtual camera's field of view between 40
// and 80 degrees, with a label showing it.
class CameraSlider : public engine::Component {
public:
    static constexpr float kMinFieldOfView = 40.0f;
    static constexpr float kMaxFieldOfView = 80.0f;

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::VirtualCamera> cam;
    engine::Ref<engine::Text> fovText;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowFieldOfView(float fieldOfView) const;
};

}  // namespace Main::Scripts
