#pragma once

#include <cstdint>

namespace Tavo::Corrin {

// Counters of the capture tool: how many screenshots and videos were taken. No game code
// reads them.
struct RecorderData {
    int32_t screenshotTakeCount = 0;
    int32_t videoTakeCount = 0;
};

}  // namespace Tavo::Corrin
