/*
 * Draws all its numbers from one process-wide generator state that NextUInt advances; the floats,
 * ranges and geometric samples are built on top of it. Since the state is shared, an extra or
 * reordered draw changes the results that follow it, even with the same seed.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {

// xoshiro128**: small, fast, and the same sequence on every platform.
struct State {
    // Must not be all zero: shifts, xors and rotations would then stay at zero.
    uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x12345678u};
};

State& Global() {
    static State state;
    return state;
}

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::InitState(uint64_t seed) {
    State& st = Global();
    for (int i = 0; i < 4; i += 2) {
        const uint64_t v = SplitMix(seed);
        st.s[i] = static_cast<uint32_t>(v);
        st.s[i + 1] = static_cast<uint32_t>(v >> 32);
    }
}

uint32_t Random::NextUInt() {
    uint32_t* s = Global().s;
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::value() {
    // The top 24 bits fit a float exactly, and dividing by 2^24 - 1 lets 1.0 occur.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened because -2000000000 to 2000000000 spans 4000000000, too much for an int.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextUInt() % span));
}

glm::vec2 Random::insideUnitCircle() {
    const float angle = Range(0.0f, 6.28318530718f);
    // Area grows with the radius squared, so the root spreads points evenly: 0.25 gives radius
    // 0.5.
    const float radius = std::sqrt(value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

glm::vec3 Random::onUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 6.28318530718f);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

glm::vec3 Random::insideUnitSphere() {
    // Volume grows with the radius cubed, so 0.125 gives radius 0.5.
    return onUnitSphere() * std::cbrt(value());
}

}  // namespace engine
