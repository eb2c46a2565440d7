#pragma once

#include "engine/core/Prefab.h"

namespace Main::Scripts::LevelPrefabs {

// How many notes one heap holds.
inline constexpr int kMoneyPileNotes = 12;

// The heap of notes the bonus cash offer drops: notes of the note pool's kind in two layers,
// each collected like a note on a field.
[[nodiscard]] engine::Prefab MoneyPilePrefab();

}  // namespace Main::Scripts::LevelPrefabs
