#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

// The one seeded random source of the engine: the same seed gives the same run.
class Random {
public:
    static void InitState(uint64_t seed);
    // In [0, 1].
    [[nodiscard]] static float value();
    // min inclusive, max inclusive.
    [[nodiscard]] static float Range(float min, float max);
    // min inclusive, max exclusive; returns min when max <= min.
    [[nodiscard]] static int Range(int min, int max);
    [[nodiscard]] static glm::vec2 insideUnitCircle();
    [[nodiscard]] static glm::vec3 insideUnitSphere();
    [[nodiscard]] static glm::vec3 onUnitSphere();
    [[nodiscard]] static uint32_t NextUInt();
};

}  // namespace engine
