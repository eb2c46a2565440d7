#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;

float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}

float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

float InOutBack(float t, float s) {
    const float k = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * u * u * ((k + 1.0f) * u - k);
    }
    const float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
}

// The sine wave of the elastic easings, growing as u goes from -1 to 0.
struct Elastic {
    float amplitude;
    float period;
    float shift;

    Elastic(float overshoot, float chosenPeriod)
        : amplitude(std::max(1.0f, overshoot)), period(chosenPeriod) {
        shift = amplitude > 1.0f ? period / kTwoPi * std::asin(1.0f / amplitude) : period / 4.0f;
    }
    [[nodiscard]] float Wave(float u) const {
        return amplitude * std::pow(2.0f, 10.0f * u) * std::sin((u - shift) * kTwoPi / period);
    }
};

float InElastic(float t, float overshoot, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    return -Elastic(overshoot, period > 0.0f ? period : 0.3f).Wave(t - 1.0f);
}

float OutElastic(float t, float overshoot, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const Elastic e(overshoot, period > 0.0f ? period : 0.3f);
    return e.amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - e.shift) * kTwoPi / e.period) +
           1.0f;
}

float InOutElastic(float t, float overshoot, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const Elastic e(overshoot, period > 0.0f ? period : 0.45f);
    const float u = 2.0f * t - 1.0f;
    if (u < 0.0f) {
        return -0.5f * e.Wave(u);
    }
    return 0.5f * e.amplitude * std::pow(2.0f, -10.0f * u) *
               std::sin((u - e.shift) * kTwoPi / e.period) +
           1.0f;
}

float InOutPower(float t, float power) {
    return t < 0.5f ? 0.5f * std::pow(2.0f * t, power)
                    : 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, power);
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(kPi * t));
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return InOutPower(t, 2.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return InOutPower(t, 3.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return InOutPower(t, 4.0f);
        case Ease::InExpo:
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f) {
                return t <= 0.0f ? 0.0f : 1.0f;
            }
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, 10.0f - 20.0f * t);
        case Ease::InBack:
            return InBack(t, overshoot);
        case Ease::OutBack:
            return OutBack(t, overshoot);
        case Ease::InOutBack:
            return InOutBack(t, overshoot);
        case Ease::InElastic:
            return InElastic(t, overshoot, period);
        case Ease::OutElastic:
            return OutElastic(t, overshoot, period);
        case Ease::InOutElastic:
            return InOutElastic(t, overshoot, period);
    }
    return t;
}

}  // namespace engine
