/*
 * Turns each helper entry of the level data into a HelperSetup and builds it for the field and
 * bank its indices point to.
 */
#include "game/scenes/level/prefabs/HelperGlue.h"

#include "game/bank/Bank.h"
#include "game/helpers/HelperPrefab.h"
#include "game/money/GroundID.h"
#include "game/money/UnlockableFieldController.h"

namespace Main::Scripts::LevelPrefabs {

void BuildHelpers(const LevelData& level, const std::vector<engine::Ref<GroundID>>& grounds,
                  const std::vector<engine::Ref<Bank>>& banks) {
    for (const LevelData::Helper& helper : level.helpers) {
        // An index past the end becomes null, the same as an empty reference, so both end at the
        // skip below.
        const GroundID* ground =
            helper.ground < grounds.size() ? grounds[helper.ground].get() : nullptr;
        UnlockableFieldController* field =
            ground ? ground->_unlockableFieldController.get() : nullptr;
        if (!field) {
            continue;  // the level data names only fields, so every one has its controller
        }
        // The stored position is an offset from the ground's own, so grounds must keep the order
        // of level.grounds: one index reads both.
        const HelperSetup setup{.position = level.grounds[helper.ground].position + helper.position,
                                .yaw = helper.yaw,
                                .capacity = helper.capacity};
        BuildHelper(setup, *field, helper.bank < banks.size() ? banks[helper.bank].get() : nullptr);
    }
}

}  // namespace Main::Scripts::LevelPrefabs
