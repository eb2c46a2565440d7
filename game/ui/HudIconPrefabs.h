#pragma once

#include "engine/core/Prefab.h"

// The pool entries of the icons that fly over the in-game screen.
namespace Main::Scripts {

// "MoneyIcon": a small banknote that the money counter drops when money is spent.
[[nodiscard]] engine::Prefab MoneyIconPrefab();
// "PetrolIcon": a small petrol can that flies into the petrol readout.
[[nodiscard]] engine::Prefab PetrolIconPrefab();

}  // namespace Main::Scripts
