#pragma once

#include <cstdint>

namespace Main::Scripts {

// How many expansions have been opened on the current map, the replay on load included. Not
// stored: the prize pools read it to choose their money bands.
struct ExpandCounter {
    static inline int32_t ExpandCount = 0;
};

}  // namespace Main::Scripts
