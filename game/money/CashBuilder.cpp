/*
 * Lays out note copies under its object at places computed by NoteGrid, recording each position
 * and counting the copies made.
 */
#include "game/money/CashBuilder.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/money/NoteGrid.h"

namespace Main::Scripts {

void CashBuilder::SpawnMoneyPile() {
    currentObjCount = 0;
    // A negative moneyCount gives an empty list, and the loop below then makes nothing.
    createdObjectsPosition.assign(static_cast<size_t>(std::max(0, moneyCount)), glm::vec3(0.0f));
    if (!_moneyPrefab) {
        engine::Log::Warn("{}: no note to lay out", name());
        return;
    }
    engine::World& world = sceneObject().world();
    for (int32_t i = 0; i < moneyCount; ++i) {
        // With the default limits and offsets, index 25 is cell (5, 2, 0), placed at (1.5, 0,
        // -0.8).
        const glm::vec3 place =
            NoteGrid::GroundPosition(NoteGrid::Cell(i, stackLimitZ, stackLimitX), xOffset, zOffset);
        createdObjectsPosition[static_cast<size_t>(i)] = place;
        engine::SceneObject& copy = world.Instantiate(_moneyPrefab, &transform());
        copy.transform().SetLocalPosition(place);
        ++currentObjCount;
    }
}

}  // namespace Main::Scripts
