#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/framework/singleton/Singleton.h"
#include "game/money/GroundID.h"

namespace Main::Scripts {

// The level's registry of grounds. When it is created it numbers them: ground i gets the id
// i + offset, so each level keeps its stored ground state in its own range of keys. The scene
// creates it before its grounds, so every ground knows its id when it looks itself up.
class SaveManager : public Tavo::Corrin::Singleton<SaveManager> {
public:
    void SetIdsToGrounds();
    // Banks take their id from the ground they stand on; nothing to number here.
    void SetIdsToBanks() {}

    // Every ground of the level, fields and expansion areas alike, in id order.
    std::vector<engine::Ref<GroundID>> grounds;
    // The first ground id of this level.
    int32_t offset = 0;

protected:
    void OnCreate() override { SetIdsToGrounds(); }
};

}  // namespace Main::Scripts
