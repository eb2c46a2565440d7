#pragma once

#include <cstddef>
#include <limits>

namespace engine {

// Where a graphics component sits in its Drawables list, so that leaving the list takes
// constant time: pooled notes switch on and off hundreds of times a frame.
class DrawableSlot {
    friend class Drawables;
    static constexpr size_t kNone = std::numeric_limits<size_t>::max();
    size_t drawableSlot_ = kNone;
};

}  // namespace engine
