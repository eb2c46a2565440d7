#pragma once

#include <cstdint>

namespace engine {

// The standard easings. Every one maps 0 to 0 and 1 to 1; Back and Elastic pass beyond the
// end on the way.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for linear progress t (0 = start, 1 = end). `overshoot` is how far Back
// passes the end and, when above 1, the amplitude of Elastic; `period` is Elastic's period
// (0 picks the usual 0.3, or 0.45 for InOutElastic).
[[nodiscard]] float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot,
                              float period = 0.0f);

}  // namespace engine
