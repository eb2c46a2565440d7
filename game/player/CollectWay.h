#pragma once

#include <cstdint>

namespace Main::Scripts {

// The direction in which the links of a trailing stack hang behind each other.
enum class CollectWay : int32_t { up = 0, back = 1, forward = 2, left = 3, right = 4 };

}  // namespace Main::Scripts
