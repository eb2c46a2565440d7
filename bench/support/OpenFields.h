#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/World.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/money/SpawnMoney.h"
#include "game/scenes/level/LevelData.h"

namespace bench {

// Stores every field of the level as opened, so the scene builds them open, with no opening
// played.
inline void StoreEveryFieldOpen(const Main::Scripts::LevelData& level) {
    for (size_t i = 0; i < level.grounds.size(); ++i) {
        if (level.grounds[i].kind == Main::Scripts::LevelData::Ground::Kind::Field) {
            Main::Scripts::PlayerPrefKeys::SetOpenedGroundIndex(
                level.offset + static_cast<int32_t>(i), 1);
        }
    }
}

// Grows a note on every free place of every field's grid; returns the notes on the fields.
inline size_t FillEveryField(engine::World& world) {
    size_t notes = 0;
    world.ForEachObjectOfType<Main::Scripts::SpawnMoney>(
        [&notes](Main::Scripts::SpawnMoney& field) {
            while (field.IsThereAnyEmptyPlace() >= 0) {
                field.SpawnObj();
            }
            notes += field._createdObjects.size();
        });
    return notes;
}

}  // namespace bench
