#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"

namespace Main::Scripts {

// A set-up tool that lays out a heap of notes on a grid under its object.
class CashBuilder : public engine::Component {
public:
    // Builds `moneyCount` copies of the note, layers of stackLimitZ x stackLimitX places one
    // unit apart.
    void SpawnMoneyPile();

    // Scene values.
    engine::Prefab _moneyPrefab;
    int32_t moneyCount = 0;
    int32_t stackLimitZ = 10;
    int32_t stackLimitX = 10;
    float xOffset = 0.3f;
    float zOffset = 0.4f;
    int32_t currentObjCount = 0;
    std::vector<glm::vec3> createdObjectsPosition;
};

}  // namespace Main::Scripts
