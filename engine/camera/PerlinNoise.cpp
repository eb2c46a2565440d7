#include "engine/camera/PerlinNoise.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// A slope in -1..1 for one lattice point.
float Slope(uint32_t seed, int32_t lattice) {
    const uint32_t h = Hash(seed ^ Hash(static_cast<uint32_t>(lattice)));
    return static_cast<float>(h & 0xFFFFU) / 32767.5f - 1.0f;
}

}  // namespace

float PerlinNoise::Sample(uint32_t seed, float x) {
    const float cell = std::floor(x);
    const auto lattice = static_cast<int32_t>(cell);
    const float f = x - cell;
    const float from = Slope(seed, lattice) * f;
    const float to = Slope(seed, lattice + 1) * (f - 1.0f);
    const float fade = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    // The blend of two slopes peaks at 0.5; doubling uses the whole -1..1 range.
    return std::clamp(2.0f * (from + (to - from) * fade), -1.0f, 1.0f);
}

}  // namespace engine
