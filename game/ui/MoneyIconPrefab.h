#pragma once

#include "engine/core/Prefab.h"

namespace Main::Scripts {

// The entry of the "MoneyIcon" pool: a small banknote that the money counter drops when money
// is spent.
[[nodiscard]] engine::Prefab MoneyIconPrefab();

}  // namespace Main::Scripts
