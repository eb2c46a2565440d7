#pragma once

#include "engine/core/Prefab.h"

namespace Main::Scripts::LevelPrefabs {

// The money note of the note pool: its field look (on), its stack look (off) and its contact
// trigger. The looks come first among its children, which the stack turns back to no rotation.
[[nodiscard]] engine::Prefab NotePrefab();

// The short green sparkle a note makes when it grows where the camera sees it.
[[nodiscard]] engine::Prefab NoteSparklePrefab();

}  // namespace Main::Scripts::LevelPrefabs
