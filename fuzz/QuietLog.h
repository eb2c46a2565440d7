#pragma once

#include <cstdlib>

#include "engine/log/Log.h"

// A fuzzer feeds the loaders broken input by the million: the warning each would log is noise.
inline void QuietLog() {
    setenv("CASHCROP_LOG_LEVEL", "off", 1);
    engine::Log::Init();
}
