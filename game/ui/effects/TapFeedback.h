#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Curve.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiRect.h"

namespace Tavo::Corrin::UI::TapFeedback {

// One ripple where the screen was touched: a UI rectangle whose material grows its ring
// through the float "_R" (0 none, 1 full) in the colour "_Color". It hides itself when the
// ring has grown.
class TapFeedback : public engine::Component {
public:
    static constexpr const char* kRadius = "_R";
    static constexpr const char* kColor = "_Color";
    static constexpr glm::vec4 kDefaultColor{0.94f, 0.58f, 0.34f, 1.0f};

    // Moves to the screen point (pixels) and grows the ring from the start, cutting short a
    // ring that was still growing.
    void Play(glm::vec2 screenPosition);

    void SetColor(glm::vec4 color);
    void SetTimeCurve(engine::Curve curve) { _timeCurve = std::move(curve); }
    void SetAnimationTime(float seconds) { _animationTime = seconds; }
    // Width and height in canvas units.
    void SetLength(float length);

protected:
    void OnCreate() override;

private:
    engine::Routine Animate();
    void SetRadius(float radius);

    engine::Ref<engine::UiRect> _rectTransform;
    engine::Ref<engine::UiMaterial> _material;
    float _animationTime = 0.4f;
    float _currentTime = 0.0f;
    float _length = 300.0f;
    glm::vec4 _color = kDefaultColor;
    engine::Curve _timeCurve;
    engine::RoutineHandle animation_;
};

}  // namespace Tavo::Corrin::UI::TapFeedback
