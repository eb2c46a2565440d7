/*
 * Builds a heap by creating pooled-style notes as children of the root, placing them in a layered
 * grid and listing their Money components in the pile.
 */
#include "game/scenes/level/prefabs/MoneyPilePrefab.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/money/Money.h"
#include "game/money/MoneyPile.h"
#include "game/scenes/level/prefabs/NotePrefab.h"

namespace Main::Scripts::LevelPrefabs {
namespace {

constexpr int kColumns = 3;
constexpr int kRows = 2;
constexpr float kSpacingX = 0.32f;
constexpr float kSpacingZ = 0.34f;
constexpr float kLayerHeight = 0.18f;

void BuildPile(engine::SceneObject& root) {
    auto& pile = root.AddComponent<MoneyPile>();
    const engine::Prefab note = NotePrefab();
    constexpr int kPerLayer = kColumns * kRows;
    for (int i = 0; i < kMoneyPileNotes; ++i) {
        engine::SceneObject& child = root.world().CreateObject("Money", &root.transform());
        note.build(child);
        // Position within the layer, which fills row by row. Note 7 has place 1 in layer 1: column
        // 1 and row 0, so x is 0, z is -0.17 and y is 0.18.
        const int place = i % kPerLayer;
        const float x = (static_cast<float>(place % kColumns) - 1.0f) * kSpacingX;
        const float z = (static_cast<float>(place / kColumns) - 0.5f) * kSpacingZ;
        child.transform().SetLocalPosition(
            {x, static_cast<float>(i / kPerLayer) * kLayerHeight, z});
        // The list runs from the bottom layer up, because the notes are created in that order.
        pile._monies.emplace_back(child.GetComponent<Money>());
    }
}

}  // namespace

engine::Prefab MoneyPilePrefab() {
    return {"MoneyPile", BuildPile};
}

}  // namespace Main::Scripts::LevelPrefabs
