/*
 * Turns an amount into a fill position and a matching colour. The methods that change the amount
 * end in UpdateFillBar(), whose tween passes each step through ShowFill(), so fill and colour move
 * together.
 */
#include "game/ui/FillBar.h"

#include <glm/glm.hpp>

#include "engine/tween/Tweens.h"

namespace Tavo::Corrin {

void FillBar::Setup() {
    if (fillImage) {
        ShowFill(startFillAmount);
    }
}

void FillBar::SetupFillBar(float maxFill, bool isReverse) {
    startFillAmount = isReverse ? 1.0f : 0.0f;
    endFillAmount = isReverse ? 0.0f : 1.0f;
    maxValue = maxFill;
    if (fillImage) {
        ShowFill(startFillAmount);
    }
    currentAmount = 0.0f;
}

void FillBar::ChangeFillBar(float value, float time) {
    currentAmount += value;
    UpdateFillBar(currentAmount, time);
}

void FillBar::SetFillBar(float value, float time) {
    currentAmount = value;
    UpdateFillBar(currentAmount, time);
}

void FillBar::Fill() {
    currentAmount = 1.0f;
    UpdateFillBar(1.0f, 1.0f);
}

void FillBar::UpdateFillBar(float value, float time) {
    engine::Image* image = fillImage.get();
    if (maxValue == 0.0f || !image) {
        return;
    }
    const float t = value / maxValue;
    // Must come before the new tween is made: the old one lands on its end value, and two tweens
    // never pull at the same fill.
    engine::Tweens::Complete(*image);
    const engine::Ref<FillBar> bar(this);
    // With maxValue 20 and value 5, t is 0.25: a normal bar goes to 0.25, a reversed one to 0.75.
    engine::Tweens::To([image] { return image->fillAmount(); },
                       [bar](float fill) {
                           if (const FillBar* self = bar.get()) {
                               self->ShowFill(fill);
                           }
                       },
                       glm::mix(startFillAmount, endFillAmount, t), time, image)
        .SetEase(animationCurve)
        .OnComplete([bar, t] {
            // t is not clamped, so an amount beyond maxValue raises the event too.
            if (FillBar* self = bar.get(); self && t >= 1.0f) {
                self->OnComplete.Raise();
            }
        });
}

void FillBar::ShowFill(float fill) const {
    engine::Image* image = fillImage.get();
    if (!image) {
        return;
    }
    image->SetFillAmount(fill);
    // How far along the bar the fill's edge is, from the empty end to the full end.
    const float span = endFillAmount - startFillAmount;
    // On a reversed bar the span is -1, so a fill of 0.75 gives -0.25 / -1 = 0.25. Equal ends
    // would divide by zero and count as empty.
    const float progress = span == 0.0f ? 0.0f : (image->fillAmount() - startFillAmount) / span;
    image->color = glm::mix(startColor, endColor, glm::clamp(progress, 0.0f, 1.0f));
}

}  // namespace Tavo::Corrin
