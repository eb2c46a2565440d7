/*
 * Builds the map's bank buildings and gives each one the id of the ground beneath it.
 */
#include "game/scenes/level/prefabs/BankGlue.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/bank/BankPrefab.h"
#include "game/money/GroundID.h"

namespace Main::Scripts::LevelPrefabs {
namespace {

bool Covers(const LevelData::Ground& ground, glm::vec3 point) {
    // Height is ignored, size.y is the depth along z, and the edges count as inside: a ground 6
    // wide at x = 10 covers x from 7 to 13.
    return std::abs(point.x - ground.position.x) <= ground.size.x * 0.5f &&
           std::abs(point.z - ground.position.z) <= ground.size.y * 0.5f;
}

GroundID* GroundUnder(const LevelData& level, const std::vector<engine::Ref<GroundID>>& grounds,
                      glm::vec3 point) {
    // The two lists are paired by index, so the ids must come in the order of level.grounds. Where
    // grounds overlap or share an edge, the earlier one wins.
    for (size_t i = 0; i < level.grounds.size() && i < grounds.size(); ++i) {
        if (Covers(level.grounds[i], point)) {
            return grounds[i].get();
        }
    }
    return grounds.empty() ? nullptr : grounds.front().get();
}

}  // namespace

std::vector<engine::Ref<Bank>> BuildBanks(const LevelData& level,
                                          const std::vector<engine::Ref<GroundID>>& grounds) {
    std::vector<engine::Ref<Bank>> banks;
    for (const LevelData::Bank& bank : level.banks) {
        banks.push_back(
            BuildBankBuilding(bank.position, bank.yaw, GroundUnder(level, grounds, bank.position))
                .bank);
    }
    return banks;
}

}  // namespace Main::Scripts::LevelPrefabs
