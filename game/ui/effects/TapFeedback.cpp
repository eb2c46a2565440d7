/*
 * Drives one ripple from touch to disappearance. Play places and activates the object, then starts
 * Animate, which feeds the time curve's value into the material's radius each frame and
 * deactivates the object at the end. A missing rectangle or material is tolerated: the setters and
 * Play skip that part.
 */
#include "game/ui/effects/TapFeedback.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/UiMaterial.h"
#include "engine/ui/UiRect.h"

namespace Tavo::Corrin::UI::TapFeedback {

void TapFeedback::OnCreate() {
    _rectTransform = sceneObject().GetComponent<engine::UiRect>();
    // Each ripple object carries its own material, so one ring's size never shows on another.
    _material = sceneObject().GetComponent<engine::UiMaterial>();
    if (!_rectTransform || !_material) {
        engine::Log::Error("{}: a ripple needs a UI rectangle and a material", name());
    }
    _timeCurve = engine::Curve::Linear();
    SetRadius(0.0f);
    SetColor(_color);
}

void TapFeedback::SetColor(glm::vec4 color) {
    _color = color;
    if (_material) {
        _material->SetColor(kColor, color);
    }
}

void TapFeedback::SetLength(float length) {
    _length = length;
    if (_rectTransform) {
        _rectTransform->SetSizeDelta({length, length});
    }
}

void TapFeedback::Play(glm::vec2 screenPosition) {
    glm::vec2 local;
    if (_rectTransform && _rectTransform->ScreenPointToLocalPoint(screenPosition, local)) {
        transform().SetPosition(transform().TransformPoint(glm::vec3(local, 0.0f)));
    }
    // A routine stopped here never reaches its own reset, so the clock must be zeroed before the
    // next one starts.
    StopRoutine(animation_);
    _currentTime = 0.0f;
    sceneObject().SetActive(true);
    animation_ = StartRoutine(Animate());
}

engine::Routine TapFeedback::Animate() {
    // A duration of zero or less skips the loop, so the division is never by zero. The last step
    // may pass 1: 0.39 s plus a 0.02 s frame over 0.4 s asks the curve for 1.025.
    while (_currentTime < _animationTime) {
        _currentTime += engine::Time::deltaTime();
        SetRadius(_timeCurve.Evaluate(_currentTime / _animationTime));
        co_await engine::NextFrame();
    }
    _currentTime = 0.0f;
    SetRadius(0.0f);
    sceneObject().SetActive(false);
}

void TapFeedback::SetRadius(float radius) {
    if (_material) {
        _material->SetFloat(kRadius, radius);
    }
}

}  // namespace Tavo::Corrin::UI::TapFeedback
