#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Curve.h"
#include "engine/ui/Image.h"

namespace Tavo::Corrin {

// A progress bar: a filled image shaded from startColor at its empty end to endColor at its
// full end. Values are measured against maxValue; a reversed bar empties instead of filling.
// The image carries the gradient's colour at the edge of the fill, so the bar turns from
// startColor to endColor as it fills.
class FillBar : public engine::Component {
public:
    // Raised when an update ends with the bar full.
    engine::Event<> OnComplete;
    // Scene value: the filled image.
    engine::Ref<engine::Image> fillImage;
    // Fill amounts of the empty and of the full bar; swapped on a reversed bar.
    float startFillAmount = 0.0f;
    float endFillAmount = 1.0f;
    glm::vec4 startColor{1.0f, 0.0f, 0.0f, 1.0f};
    glm::vec4 endColor{0.0f, 1.0f, 0.0f, 1.0f};
    // Easing of the fill tween.
    engine::Curve animationCurve = engine::Curve::Linear();
    float maxValue = 1.0f;
    float currentAmount = 0.0f;

    // Shows the empty bar in its gradient.
    void Setup();
    // A new bar measured against maxFill, shown empty at once.
    void SetupFillBar(float maxFill, bool isReverse);
    // Adds value to the amount and tweens to the new total over `time` seconds.
    void ChangeFillBar(float value, float time);
    // Sets the amount and tweens to it.
    void SetFillBar(float value, float time);
    // Tweens the bar to value / maxValue of the way from empty to full; nothing when maxValue
    // is 0. A running fill tween jumps to its end first.
    void UpdateFillBar(float value, float time);
    // Amount 1, tweened over one second.
    void Fill();

protected:
    void OnCreate() override { Setup(); }

private:
    // Sets the fill and the gradient's colour at its edge.
    void ShowFill(float fill) const;
};

}  // namespace Tavo::Corrin
