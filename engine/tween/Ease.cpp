#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;
constexpr double kHalfPi = std::numbers::pi / 2.0;

// sin and cos of an angle within a quarter turn of 0, as Taylor series in double: their
// error is far below a float's rounding, so they give what the float library functions give,
// at a fraction of the cost. The terms are summed in pairs (Estrin's scheme) so that fewer
// steps wait on each other.
double QuarterTurnSin(double x) {
    // 1 / n! for the odd n.
    constexpr double c3 = 1.0 / 6.0, c5 = 1.0 / 120.0, c7 = 1.0 / 5040.0, c9 = 1.0 / 362880.0,
                     c11 = 1.0 / 39916800.0, c13 = 1.0 / 6227020800.0;
    const double y = x * x;
    const double y2 = y * y;
    const double low = (1.0 - c3 * y) + y2 * (c5 - c7 * y);
    const double high = (c9 - c11 * y) + y2 * c13;
    return x * (low + (y2 * y2) * high);
}

double QuarterTurnCos(double x) {
    // 1 / n! for the even n.
    constexpr double c2 = 1.0 / 2.0, c4 = 1.0 / 24.0, c6 = 1.0 / 720.0, c8 = 1.0 / 40320.0,
                     c10 = 1.0 / 3628800.0, c12 = 1.0 / 479001600.0, c14 = 1.0 / 87178291200.0;
    const double y = x * x;
    const double y2 = y * y;
    const double low = (1.0 - c2 * y) + y2 * (c4 - c6 * y);
    const double high = (c8 - c10 * y) + y2 * (c12 - c14 * y);
    return low + (y2 * y2) * high;
}

// The float argument within a rounding of a quarter turn counts as inside it.
bool WithinQuarterTurn(float x) {
    return std::abs(x) <= float(kHalfPi);
}

float Sin(float x) {
    return WithinQuarterTurn(x) ? float(QuarterTurnSin(x)) : std::sin(x);
}

float Cos(float x) {
    return WithinQuarterTurn(x) ? float(QuarterTurnCos(x)) : std::cos(x);
}

// 0.5 (1 - cos πt) is sin²(πt / 2), whose angle stays within a quarter turn.
float InOutSine(float t) {
    const float half = kPi * t / 2.0f;
    if (!WithinQuarterTurn(half)) {
        return 0.5f * (1.0f - std::cos(kPi * t));
    }
    const double s = QuarterTurnSin(half);
    return float(s * s);
}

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

float InOutExpo(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                    : 1.0f - 0.5f * std::pow(2.0f, 10.0f - 20.0f * t);
}

float InOutPower(float t, float power) {
    return t < 0.5f ? 0.5f * std::pow(2.0f * t, power)
                    : 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, power);
}

// One easing: linear progress t, with the overshoot and period that Back and Elastic read.
using EaseFunction = float (*)(float t, float overshoot, float period);

// By Ease, in its order. A table of small functions rather than one switch: a tween calls
// the one it needs without going through the set-up that the heaviest easings want.
constexpr EaseFunction kEaseFunctions[] = {
    [](float t, float, float) { return t; },
    [](float t, float, float) { return 1.0f - Cos(t * kPi / 2.0f); },
    [](float t, float, float) { return Sin(t * kPi / 2.0f); },
    [](float t, float, float) { return InOutSine(t); },
    [](float t, float, float) { return t * t; },
    [](float t, float, float) { return t * (2.0f - t); },
    [](float t, float, float) { return InOutPower(t, 2.0f); },
    [](float t, float, float) { return t * t * t; },
    [](float t, float, float) { return 1.0f - std::pow(1.0f - t, 3.0f); },
    [](float t, float, float) { return InOutPower(t, 3.0f); },
    [](float t, float, float) { return t * t * t * t; },
    [](float t, float, float) { return 1.0f - std::pow(1.0f - t, 4.0f); },
    [](float t, float, float) { return InOutPower(t, 4.0f); },
    [](float t, float, float) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); },
    [](float t, float, float) { return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t); },
    [](float t, float, float) { return InOutExpo(t); },
    [](float t, float overshoot, float) { return InBack(t, overshoot); },
    [](float t, float overshoot, float) { return OutBack(t, overshoot); },
    [](float t, float overshoot, float) { return InOutBack(t, overshoot); },
    InElastic,
    OutElastic,
    InOutElastic,
};
static_assert(std::size(kEaseFunctions) == size_t(Ease::InOutElastic) + 1);

}  // namespace

float EaseValue(Ease ease, float t, float overshoot, float period) {
    return size_t(ease) < std::size(kEaseFunctions)
               ? kEaseFunctions[size_t(ease)](t, overshoot, period)
               : t;
}

}  // namespace engine
