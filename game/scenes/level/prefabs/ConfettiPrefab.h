#pragma once

#include "engine/core/Prefab.h"

namespace Main::Scripts::LevelPrefabs {

// The burst of colour over a place that opens; it removes itself once it has played.
[[nodiscard]] engine::Prefab ConfettiPrefab();

}  // namespace Main::Scripts::LevelPrefabs
