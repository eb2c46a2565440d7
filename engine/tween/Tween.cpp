/*
 * Picks a tween's easing from its preset, curve or function, and clears a record for its slot's
 * next use. A function source with no function set falls back to linear.
 */
#include "engine/tween/Tween.h"

#include <utility>

namespace engine {

float Tween::Eased(Ease ease, float t) const {
    switch (easeSource) {
        case EaseSource::Preset:
            return EaseValue(ease, t, overshoot, period);
        case EaseSource::Curve:
            return curve.Evaluate(t);
        case EaseSource::Function:
            return easeFunction ? easeFunction(t) : t;
    }
    return t;
}

void Tween::Reset() {
    // These three are moved out first because assigning a fresh Tween would discard their memory;
    // each is emptied before it goes back.
    TweenValue keptValue = std::move(value);
    keptValue.Reset();
    std::vector<SequenceChild> keptChildren = std::move(children);
    keptChildren.clear();
    Curve keptCurve = std::move(curve);
    keptCurve.Clear();
    *this = Tween{};
    value = std::move(keptValue);
    children = std::move(keptChildren);
    curve = std::move(keptCurve);
}

}  // namespace engine
