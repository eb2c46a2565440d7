#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/prefs/PrefValue.h"

namespace engine {

// A 64-bit FNV-1a hash of stored entries, in the order given (the store lists them by key):
// each key, its type and its value go in with separators, so two stores hash alike exactly
// when they hold the same keys with the same typed values. Stable across runs and machines.
[[nodiscard]] uint64_t HashPrefEntries(const std::vector<PrefEntry>& entries);
// The hash as 16 lower-case hex digits.
[[nodiscard]] std::string PrefsHashText(uint64_t hash);

}  // namespace engine
