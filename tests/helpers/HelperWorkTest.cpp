#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/bank/Bank.h"
#include "game/money/SpawnMoney.h"
#include "helpers/HelperRun.h"

namespace {

using Main::Scripts::Bank;
using Main::Scripts::HelperStateMachine;
using test::HelperRun;

// One open field on the left, the bank on the right and a fence between them that the
// helper has to walk round. `extra` adds members to the map.
std::string FencedMap(const std::string& walls, const std::string& helpers) {
    return R"({"groundSize": [24, 24], "playerStart": [-5, 0, -6],
      "grounds": [
        {"kind": "expansion", "name": "Area", "position": [0, 0, 40],
         "requirements": [{"type": "Money", "amount": 100000}],
         "walls": [], "greyVolume": {"position": [0, 0, 40], "size": [10, 3, 10]}},
        {"kind": "field", "name": "F", "position": [-6, 0, 3], "size": [3.6, 4.4],
         "requirements": [], "openFromStart": true, "grid": [10, 10], "interval": 0.05}],
      "banks": [{"position": [6, 0, 3], "yaw": 0}],
      "walls": [)" +
           walls + R"(],
      "helpers": [)" +
           helpers + "]}";
}

const std::string kFence = R"({"position": [0, 0, 0], "size": [0.6, 1.5, 14]})";
const std::string kOneHelper = R"({"field": "F", "position": [0, 0, -2.8], "capacity": 10})";

// A box of the map on the ground plane, a centre and half sizes.
struct Footprint {
    glm::vec2 centre;
    glm::vec2 half;
    [[nodiscard]] bool Holds(glm::vec3 p) const {
        return std::abs(p.x - centre.x) < half.x && std::abs(p.z - centre.y) < half.y;
    }
};

TEST(HelperWorkTest, AHiredHelperHarvestsWalksRoundTheFenceAndBanksTwoUnitsANote) {
    HelperRun run;
    run.StartMap(FencedMap(kFence, kOneHelper));
    HelperStateMachine& helper = run.helper();
    ASSERT_TRUE(run.RunUntil([&] { return helper.field->_createdObjects.size() > 20; }, 10.0));
    ASSERT_TRUE(run.Hire(helper));

    // The fence and the bank's walls, each widened by nothing: the helper's centre never
    // enters them.
    const Footprint fence{{0.0f, 0.0f}, {0.3f, 7.0f}};
    const Footprint bankWalls{{6.0f, 2.95f}, {1.5f, 1.4f}};
    int stepsInside = 0;
    float furthestSouth = 0.0f;
    const auto watch = [&] {
        const glm::vec3 p = helper.transform().position();
        stepsInside += fence.Holds(p) || bankWalls.Holds(p) ? 1 : 0;
        furthestSouth = std::min(furthestSouth, p.z);
    };
    ASSERT_TRUE(run.RunUntil(
        [&] {
            watch();
            return helper.stackCount() == 10;
        },
        20.0));
    EXPECT_EQ(Bank::moneyCount, 0);
    ASSERT_TRUE(run.RunUntil(
        [&] {
            watch();
            return Bank::moneyCount > 0;
        },
        30.0));
    // Ten notes at a tenth of a second each once it stands at the bank.
    const double deliveryStart = 0.0;
    int frames = 0;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            watch();
            ++frames;
            return Bank::moneyCount == 20;
        },
        3.0));
    EXPECT_NEAR(frames / 60.0, 0.9, 0.1 + deliveryStart);
    EXPECT_EQ(helper.stackCount(), 0);
    EXPECT_EQ(stepsInside, 0);
    // Round the fence's southern end.
    EXPECT_LT(furthestSouth, -7.0f);

    // And again: the loop goes on.
    ASSERT_TRUE(run.RunUntil(
        [&] {
            watch();
            return Bank::moneyCount == 40;
        },
        60.0));
    EXPECT_EQ(stepsInside, 0);
}

}  // namespace
