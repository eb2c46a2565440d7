#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/graphics/WorldLabel.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Text.h"
#include "game/bank/Bank.h"
#include "game/bank/BankTrigger.h"
#include "game/bank/BankUI.h"
#include "game/framework/utils/ExtensionFunctions.h"
#include "game/money/SpawnMoney.h"
#include "helpers/HelperRun.h"

namespace {

using Main::Scripts::Bank;
using Main::Scripts::HelperStateMachine;
using test::HelperRun;

// One open field on the left, the bank on the right and a fence between them that the
// helper has to walk round, given as `walls`, and the helpers.
std::string FencedMap(const std::string& walls, const std::string& helpers,
                      const std::string& interval = "0.05") {
    return R"({"groundSize": [24, 24], "playerStart": [-5, 0, -6],
      "grounds": [
        {"kind": "expansion", "name": "Area", "position": [0, 0, 40],
         "requirements": [{"type": "Money", "amount": 100000}],
         "walls": [], "greyVolume": {"position": [0, 0, 40], "size": [10, 3, 10]}},
        {"kind": "field", "name": "F", "position": [-6, 0, 3], "size": [3.6, 4.4],
         "requirements": [], "openFromStart": true, "grid": [10, 10], "interval": )" +
           interval + R"(}],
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
    // Ten notes a tenth of a second apart once it stands at the bank.
    int frames = 0;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            watch();
            ++frames;
            return Bank::moneyCount == 20;
        },
        3.0));
    EXPECT_NEAR(frames / 60.0, 0.9, 0.1);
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

// The bank in a pen of walls: no way in.
const std::string kPen =
    R"({"position": [2.5, 0, 3.1], "size": [0.6, 1.5, 9]},
       {"position": [9.5, 0, 3.1], "size": [0.6, 1.5, 9]},
       {"position": [6, 0, -1.2], "size": [7.6, 1.5, 0.6]},
       {"position": [6, 0, 7.4], "size": [7.6, 1.5, 0.6]})";

TEST(HelperWorkTest, AHelperThatCannotReachItsBankWaitsKeepingItsNotes) {
    HelperRun run;
    run.StartMap(FencedMap(kPen, kOneHelper));
    HelperStateMachine& helper = run.helper();
    ASSERT_TRUE(run.RunUntil([&] { return helper.field->_createdObjects.size() > 20; }, 10.0));
    ASSERT_TRUE(run.Hire(helper));
    ASSERT_TRUE(run.RunUntil([&] { return helper.stackCount() == 10; }, 20.0));

    run.Seconds(20.0);
    EXPECT_EQ(helper.stackCount(), 10);
    EXPECT_EQ(Bank::moneyCount, 0);
    EXPECT_FALSE(helper.arrivedBank);
    EXPECT_FALSE(helper.canHarvestMoney);
    // It stands by the pen, outside it.
    const Footprint pen{{6.0f, 3.1f}, {3.8f, 4.6f}};
    EXPECT_FALSE(pen.Holds(helper.transform().position()));
}

TEST(HelperWorkTest, HelpersOnOneFieldShareItWithoutWalkingThroughEachOther) {
    HelperRun run;
    run.StartMap(FencedMap(
        kFence, kOneHelper + "," + R"({"field": "F", "position": [-2.6, 0, 0], "capacity": 6})"));
    ASSERT_EQ(run.helpers().size(), 2u);
    HelperStateMachine& first = run.helper(0);
    HelperStateMachine& second = run.helper(1);
    ASSERT_TRUE(run.RunUntil([&] { return first.field->_createdObjects.size() > 20; }, 10.0));
    ASSERT_TRUE(run.Hire(first));
    ASSERT_TRUE(run.Hire(second));

    float closest = 100.0f;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            closest = std::min(closest, glm::distance(first.transform().position(),
                                                      second.transform().position()));
            return Bank::moneyCount >= 2 * (10 + 6) * 2;
        },
        90.0));
    // Each keeps its body's width from the other, less what the crowd lets them squeeze.
    EXPECT_GT(closest, 0.6f);
}

TEST(HelperWorkTest, InTheFirstLevelAHiredHelperFillsTheBankThatThePlayerEmpties) {
    HelperRun run;
    run.Start();
    HelperStateMachine& helper = run.helper(0);
    ASSERT_TRUE(run.Hire(helper));
    const Main::Scripts::Bank& bank = *helper.bank;

    // Never into the bank's walls or over the map's edge walls on the way.
    const glm::vec3 bankAt = bank.transform().position();
    int stepsInside = 0;
    const auto watch = [&] {
        const glm::vec3 p = helper.transform().position();
        const bool inBank = std::abs(p.x - bankAt.x) < 1.4f && std::abs(p.z - bankAt.z) < 1.5f;
        const bool offMap = std::abs(p.x) > 15.0f || p.z < -22.0f;
        stepsInside += inBank || offMap ? 1 : 0;
        return Bank::moneyCount;
    };
    ASSERT_TRUE(run.RunUntil([&] { return watch() == 20; }, 60.0));
    EXPECT_EQ(bank.creditText->text, "$20 ");
    // The helper rests a second at the bank, then goes back for more.
    ASSERT_TRUE(run.RunUntil([&] { return watch() == 40; }, 60.0));
    EXPECT_EQ(stepsInside, 0);

    // The player walks into the bank: its panel shows the balance, and a delivery made while
    // it is open shows at once.
    const auto* door = run.world().FindObjectOfType<Main::Scripts::BankTrigger>();
    ASSERT_TRUE(run.WalkTo(door->transform().position()));
    const Main::Scripts::BankUI& panel = *HelperRun::hud().bankUI;
    ASSERT_TRUE(panel.sceneObject().activeSelf());
    const int32_t carried = run.stack().currentObjCount;
    const int32_t banked = Bank::moneyCount;
    EXPECT_EQ(panel.totalMoney->text, Tavo::Corrin::ExtensionFunctions::FormatMoney(banked));
    ASSERT_TRUE(run.RunUntil([&] { return Bank::moneyCount > banked; }, 60.0));
    // Refreshed once the last note is handed over.
    ASSERT_TRUE(run.RunUntil([&] { return helper.stackCount() == 0; }, 5.0));
    run.Seconds(0.2);
    EXPECT_EQ(panel.totalMoney->text,
              Tavo::Corrin::ExtensionFunctions::FormatMoney(Bank::moneyCount));

    const int32_t before = Bank::moneyCount;
    run.TapOn(panel.withdrawButton->transform());
    EXPECT_EQ(Bank::moneyCount, 0);
    EXPECT_EQ(run.stack().currentObjCount, carried + before / 2);
}

TEST(HelperWorkTest, ItStartsOnThreeNotesAndAfterATripWaitsForNotesByTheBank) {
    HelperRun run;
    // Slow notes: the field runs empty before the helper's stack is full.
    run.StartMap(FencedMap(kFence, kOneHelper, "2"));
    HelperStateMachine& helper = run.helper();
    const glm::vec3 asleepAt = helper.transform().position();
    const size_t notesAtHire = helper.field->_createdObjects.size();
    ASSERT_TRUE(run.Hire(helper));
    ASSERT_LT(notesAtHire, 3u);

    int frames = 0;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            ++frames;
            return helper.navMeshAgent->hasPath();
        },
        10.0));
    EXPECT_GE(frames, 48) << "0.8 seconds after the hire at the earliest";
    EXPECT_GE(helper.field->_createdObjects.size(), 3u);

    // Before its first trip, an empty field sends it back where it slept.
    const auto waitsAt = [&](glm::vec3 home) {
        return helper.field->_createdObjects.empty() && helper.stackCount() < 10 &&
               glm::distance(helper.navMeshAgent->destination(), home) < 1.0f;
    };
    ASSERT_TRUE(run.RunUntil([&] { return waitsAt(asleepAt); }, 30.0));
    ASSERT_TRUE(run.RunUntil([] { return Bank::moneyCount == 20; }, 90.0));
    const glm::vec3 byTheBank = helper.transform().position();
    ASSERT_TRUE(run.RunUntil([&] { return helper.stackCount() > 0; }, 30.0));
    // After it, the spot by the bank where it handed its notes over.
    ASSERT_TRUE(run.RunUntil([&] { return waitsAt(byTheBank); }, 60.0));
}

}  // namespace
