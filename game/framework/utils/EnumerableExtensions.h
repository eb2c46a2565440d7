#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Tavo::Corrin {

// List helpers. The random ones use a fresh generator seeded from the engine's random source.
class EnumerableExtensions {
public:
    // Throws std::out_of_range for an empty list.
    template <class T>
    [[nodiscard]] static const T& RandomItem(const std::vector<T>& list) {
        if (list.empty()) {
            throw std::out_of_range("Cannot select a random item from an empty list");
        }
        std::mt19937 generator = FreshGenerator();
        return list[generator() % list.size()];
    }
    template <class T, size_t N>
    [[nodiscard]] static const T& RandomItem(const std::array<T, N>& array) {
        if constexpr (N == 0) {
            throw std::out_of_range("Cannot select a random item from an empty array");
        } else {
            std::mt19937 generator = FreshGenerator();
            return array[generator() % N];
        }
    }
    // Fisher-Yates from the end.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::mt19937 generator = FreshGenerator();
        for (size_t i = list.size(); i-- > 1;) {
            std::swap(list[i], list[generator() % (i + 1)]);
        }
    }

    // Every piece between separators, empty ones included.
    [[nodiscard]] static std::vector<std::string> SplitString(const std::string& text,
                                                              char separator);
    // The number the whole text writes (blanks around it allowed, point as decimal
    // separator), else defaultValue.
    [[nodiscard]] static float Parse_Float(const std::string& text, float defaultValue = 0.0f);
    [[nodiscard]] static int32_t Parse_Int(const std::string& text, int32_t defaultValue = 0);

private:
    [[nodiscard]] static std::mt19937 FreshGenerator();
};

}  // namespace Tavo::Corrin
