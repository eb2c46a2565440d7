/*
 * Builds chances, colours, directions, positions and names out of draws from engine::Random. No
 * function here keeps state of its own, so a result depends on the arguments and on how far the
 * shared source has advanced. Adding, dropping or reordering a draw therefore changes what a
 * seeded run draws after it.
 */
#include "game/framework/utils/RandomExtensions.h"

#include <array>
#include <string_view>

namespace Tavo::Corrin {
namespace {

constexpr std::array<std::string_view, 24> kGivenNames = {
    "Ada",   "Bram",  "Cleo", "Dario", "Edda", "Finn", "Greta", "Hugo",
    "Ines",  "Jonas", "Kaia", "Lorin", "Mira", "Niko", "Olwen", "Pavel",
    "Quinn", "Rosa",  "Sami", "Tilda", "Ugo",  "Vera", "Wren",  "Yara",
};
constexpr std::array<std::string_view, 16> kCityNames = {
    "Ashford",   "Brightwater", "Cinderfell", "Dunmere",   "Eastholm",   "Fairhaven",
    "Goldcrest", "Harrowgate",  "Ironvale",   "Juniper",   "Kingsreach", "Larkspur",
    "Millbrook", "Northwood",   "Oakridge",   "Pinecroft",
};
// Each letter stands here once and so is equally likely; their order only decides which roll gives
// which letter.
constexpr std::string_view kSurnameLetters = "ABCDEFGHIJKLMNOPQRSTUVXYWZ";

template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& names) {
    // The index is valid only because Range leaves out its upper bound: for 24 names it gives 0 to
    // 23.
    return names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(N)))];
}

glm::vec3 Normalised(glm::vec3 v) {
    const float length = glm::length(v);
    // A zero vector is returned as it is, since dividing by its length would give not-a-number.
    return length > 0.0f ? v / length : v;
}

}  // namespace

bool RandomExtensions::TestChance(int chance, int chanceMax) {
    // With chance 30 of 100 the rolls 0 to 29 pass; a chance of 0 never passes.
    return engine::Random::Range(0, chanceMax) < chance;
}

glm::vec4 RandomExtensions::GetRandomColor() {
    const float r = engine::Random::value();
    const float g = engine::Random::value();
    const float b = engine::Random::value();
    return {r, g, b, 1.0f};
}

glm::vec3 RandomExtensions::GetRandomDir() {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    return Normalised({x, y, 0.0f});
}

glm::vec3 RandomExtensions::GetRandomDirXZ() {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float z = engine::Random::Range(-1.0f, 1.0f);
    return Normalised({x, 0.0f, z});
}

glm::vec3 RandomExtensions::GetRandomPositionWithinRectangle(glm::vec3 lowerLeft,
                                                             glm::vec3 upperRight) {
    const float x = engine::Random::Range(lowerLeft.x, upperRight.x);
    const float y = engine::Random::Range(lowerLeft.y, upperRight.y);
    const float z = engine::Random::Range(lowerLeft.z, upperRight.z);
    return {x, y, z};
}

glm::vec3 RandomExtensions::GetRandomPositionInLine(glm::vec3 start, glm::vec3 end) {
    // A single draw scales the whole vector, so the point stays on the segment: 0.25 gives a
    // quarter of the way.
    return start + (end - start) * engine::Random::value();
}

std::string RandomExtensions::GetRandomName(bool withSurname) {
    std::string name(Pick(kGivenNames));
    if (withSurname) {
        const auto letter =
            static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kSurnameLetters.size())));
        name += ' ';
        name += kSurnameLetters[letter];
        name += '.';
    }
    return name;
}

std::string RandomExtensions::GetRandomCityName() {
    return std::string(Pick(kCityNames));
}

}  // namespace Tavo::Corrin
