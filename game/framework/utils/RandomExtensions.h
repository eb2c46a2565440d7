#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Random.h"

namespace Tavo::Corrin {

// Random draws from the engine's one seeded source, so a seeded run repeats exactly.
class RandomExtensions {
public:
    // True with a chance of chance in chanceMax.
    [[nodiscard]] static bool TestChance(int chance, int chanceMax = 100);
    // Opaque, each channel uniform in [0, 1].
    [[nodiscard]] static glm::vec4 GetRandomColor();
    // A unit direction in the XY plane.
    [[nodiscard]] static glm::vec3 GetRandomDir();
    // A unit direction on the ground plane.
    [[nodiscard]] static glm::vec3 GetRandomDirXZ();
    // Each coordinate uniform between the two corners.
    [[nodiscard]] static glm::vec3 GetRandomPositionWithinRectangle(glm::vec3 lowerLeft,
                                                                    glm::vec3 upperRight);
    [[nodiscard]] static glm::vec3 GetRandomPositionInLine(glm::vec3 start, glm::vec3 end);
    // A given name; with a surname, followed by " X." with a capital letter X.
    [[nodiscard]] static std::string GetRandomName(bool withSurname = false);
    [[nodiscard]] static std::string GetRandomCityName();

    // Draws an item with a chance proportional to its weight; the first item when the
    // weights add up to nothing. Items without a weight never come up.
    template <class T>
    [[nodiscard]] static const T& GetWeightedRandomItem(const std::vector<T>& items,
                                                        const std::vector<int>& weights) {
        if (items.empty()) {
            throw std::out_of_range("Cannot select a weighted item from an empty list");
        }
        const size_t count = std::min(items.size(), weights.size());
        int total = 0;
        for (size_t i = 0; i < count; ++i) {
            total += weights[i];
        }
        const int roll = engine::Random::Range(0, total);
        int cumulative = 0;
        for (size_t i = 0; i < count; ++i) {
            cumulative += weights[i];
            if (roll < cumulative) {
                return items[i];
            }
        }
        return items.front();
    }
};

}  // namespace Tavo::Corrin
