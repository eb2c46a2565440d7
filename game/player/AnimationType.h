/*
 * Lists the riding states and gives the text for each, so that other code can loop over them or
 * name a trigger without a table of its own.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Main::Scripts {

// The character's riding states; each name is also an animator trigger.
enum class AnimationType : int32_t { idle = 0, hoverboard = 1, roller = 2, bicycle = 3 };

// A new state must be added here and in NameOf as well; neither follows the enumeration by itself.
inline constexpr std::array<AnimationType, 4> kAnimationTypes{
    AnimationType::idle, AnimationType::hoverboard, AnimationType::roller, AnimationType::bicycle};

[[nodiscard]] constexpr std::string_view NameOf(AnimationType type) {
    switch (type) {
        case AnimationType::idle:
            return "idle";
        case AnimationType::hoverboard:
            return "hoverboard";
        case AnimationType::roller:
            return "roller";
        case AnimationType::bicycle:
            return "bicycle";
    }
    // Reached only by a value cast from a number outside the enumeration.
    return "";
}

}  // namespace Main::Scripts
