#pragma once

#include <cstdint>

namespace engine {

// Smooth one-dimensional gradient noise: a random slope at every whole number, blended in
// between. Values lie in -1..1, are 0 at whole numbers, and change about once per unit.
class PerlinNoise {
public:
    [[nodiscard]] static float Sample(uint32_t seed, float x);
};

}  // namespace engine
