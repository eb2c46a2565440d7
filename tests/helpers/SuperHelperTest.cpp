#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/diagnostics/HeapAllocations.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/nav/NavAgent.h"
#include "engine/prefs/Prefs.h"
#include "game/bank/Bank.h"
#include "game/helpers/HelperBeforeAwaken.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/rewards/GiftBox.h"
#include "game/rewards/GiftBoxTrigger.h"
#include "game/rewards/GiftBoxUIController.h"
#include "game/rewards/prize/WorldPrizePool.h"
#include "game/scenes/level/Models.h"
#include "game/ui/buttons/BetterButton.h"
#include "helpers/HelperRun.h"
#include "support/TempDir.h"

namespace {

using Main::Scripts::Bank;
using Main::Scripts::HelperStateMachine;
using Main::Scripts::UnlockableFieldController;
using Main::Scripts::GamePlay::GiftBox::GiftBox;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::WorldPrizePool;
using Main::Scripts::GamePlay::GiftBox::Game::Prize::WorldPrizeType;
using Main::Scripts::GamePlay::GiftBox::GiftBoxUI::GiftBoxUIController;
using test::HelperRun;

[[nodiscard]] bool IsSuper(const HelperStateMachine& helper) {
    return helper.sceneObject().name() == "SuperHelper";
}

std::vector<HelperStateMachine*> SuperHelpers(HelperRun& run) {
    std::vector<HelperStateMachine*> found = run.helpers();
    std::erase_if(found, [](const HelperStateMachine* helper) { return !IsSuper(*helper); });
    return found;
}

// The sleeping helper the level puts on a field.
HelperStateMachine& NormalHelperOf(HelperRun& run, const UnlockableFieldController& field) {
    for (HelperStateMachine* helper : run.helpers()) {
        if (!IsSuper(*helper) && helper->UnlockableFieldController.get() == &field) {
            return *helper;
        }
    }
    throw std::runtime_error("no helper on the field");
}

GiftBoxUIController& Screen() {
    return *HelperRun::hud().giftBoxUIController;
}

// The box opens the world game; it is drawn again until it offers the super helper, which is
// claimed with the claim button and a video watched to its end.
void ClaimSuperHelperFrom(HelperRun& run, GiftBox& box) {
    engine::Prefs::SetInt("GameIndex", GiftBoxUIController::World);
    box.giftBoxTrigger->OnInteractEnter();
    ASSERT_TRUE(Screen().IsOpen());
    ASSERT_EQ(Screen().CurrentGameIndex(), GiftBoxUIController::World);
    WorldPrizePool& pool = *Screen().worldPrizePool;
    while (pool.worldPrizeType != WorldPrizeType::SuperHelper) {
        pool.sceneObject().SetActive(false);
        pool.sceneObject().SetActive(true);
    }
    auto& claim = *Screen().claimButtons[GiftBoxUIController::World];
    ASSERT_TRUE(run.RunUntil([&] { return claim.sceneObject().activeSelf(); }, 3.0));
    run.Seconds(1.0);  // grown in
    run.TapOn(claim.transform());
    HelperRun::FinishVideo("WorldGame");
    EXPECT_FALSE(Screen().IsOpen());
}

TEST(SuperHelperTest, AClaimedSuperHelperWorksTheBoxsFieldAtDoubleSpeedAndLoadUntilARestart) {
    const test::TempDir data;
    {
        HelperRun run(data.Path());
        run.Start();
        UnlockableFieldController& field = *run.ground("Field3")._unlockableFieldController;
        GiftBox* box = run.OpenFieldWithBox("Field3");
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(
            run.RunUntil([&] { return field.spawnPoint->_createdObjects.size() > 10; }, 20.0));
        const size_t helpersBefore = run.helpers().size();
        ClaimSuperHelperFrom(run, *box);
        if (HasFatalFailure()) {
            return;
        }

        ASSERT_EQ(run.helpers().size(), helpersBefore + 1);
        ASSERT_EQ(SuperHelpers(run).size(), 1u);
        HelperStateMachine& super = *SuperHelpers(run).front();
        const HelperStateMachine& normal = NormalHelperOf(run, field);
        // Awake at once, without the hiring sign, on the box's field and its helpers' bank.
        EXPECT_TRUE(super.IsAwaken());
        EXPECT_FALSE(super.hireMeUI->activeSelf());
        EXPECT_EQ(super.field.get(), field.spawnPoint.get());
        EXPECT_EQ(super.bank.get(), normal.bank.get());
        EXPECT_TRUE(super.navMeshAgent->isOnNavMesh());
        EXPECT_LT(glm::distance(super.transform().position(), field.transform().position()), 4.0f);
        for (const auto& shirt : super.helperBeforeAwaken->meshRenderer) {
            EXPECT_EQ(shirt->color, Main::Scripts::Models::Palette::kSuperHelperShirt);
        }
        EXPECT_EQ(super.StackCapacity(), 2 * normal.StackCapacity());
        const float normalSpeed = normal.navMeshAgent->speed;
        EXPECT_FLOAT_EQ(super.navMeshAgent->speed, 2.0f * normalSpeed);

        // A full load, walked over at the doubled pace, two units a note into the bank.
        Bank::moneyCount = 0;
        float fastest = 0.0f;
        ASSERT_TRUE(run.RunUntil(
            [&] {
                fastest = std::max(fastest, glm::length(super.navMeshAgent->velocity()));
                return Bank::moneyCount >= 2 * super.StackCapacity();
            },
            60.0));
        EXPECT_GT(fastest, 1.5f * normalSpeed);
        EXPECT_LE(fastest, 2.0f * normalSpeed + 0.01f);
        EXPECT_FALSE(normal.IsAwaken());
        run.Frames(2);
    }
    HelperRun again(data.Path());
    again.Start();
    EXPECT_TRUE(SuperHelpers(again).empty());
    for (const HelperStateMachine* helper : again.helpers()) {
        EXPECT_FALSE(helper->IsAwaken());
    }
}

TEST(SuperHelperTest, EveryClaimOnAFieldAddsOneMoreSuperHelper) {
    HelperRun run;
    run.Start();
    UnlockableFieldController& field = *run.ground("Field1")._unlockableFieldController;
    field.SpawnSuperHelper();
    run.Frames(1);
    field.SpawnSuperHelper();
    ASSERT_EQ(SuperHelpers(run).size(), 2u);
    ASSERT_TRUE(run.RunUntil(
        [&] {
            const auto supers = SuperHelpers(run);
            return std::all_of(supers.begin(), supers.end(),
                               [](const HelperStateMachine* h) { return h->stackCount() > 0; });
        },
        20.0));
    // Only the field asked has them.
    for (const HelperStateMachine* super : SuperHelpers(run)) {
        EXPECT_EQ(super->UnlockableFieldController.get(), &field);
    }
}

// An open field between two banks, the far one given to the field's helpers when `helpers`
// holds one, and the map's banks as JSON.
std::string TwoBankMap(const std::string& banks, const std::string& helpers) {
    return R"({"groundSize": [30, 24], "playerStart": [-5, 0, -8],
      "grounds": [
        {"kind": "expansion", "name": "Area", "position": [0, 0, 40],
         "requirements": [{"type": "Money", "amount": 100000}],
         "walls": [], "greyVolume": {"position": [0, 0, 40], "size": [10, 3, 10]}},
        {"kind": "field", "name": "F", "position": [-4, 0, 3], "size": [3.6, 4.4],
         "requirements": [], "openFromStart": true, "grid": [10, 10], "interval": 0.05}],
      "banks": [)" +
           banks + R"(],
      "helpers": [)" +
           helpers + "]}";
}

const std::string kNearAndFar =
    R"({"position": [4, 0, 3], "yaw": 0}, {"position": [12, 0, 3], "yaw": 0})";

TEST(SuperHelperTest, ItDeliversToItsFieldsHelpersBankElseTheNearestAndWithoutABankItWaits) {
    struct Case {
        const char* name;
        std::string banks;
        std::string helpers;
        int bank;  // index of the map's banks it delivers to; -1 for none
        int32_t capacity;
    };
    const std::vector<Case> cases{
        {"the helpers' bank", kNearAndFar,
         R"({"field": "F", "position": [0, 0, -2.8], "capacity": 6, "bank": 1})", 1, 12},
        {"the nearest bank", kNearAndFar, "", 0, 20},
        {"no bank", "", "", -1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HelperRun run;
        run.StartMap(TwoBankMap(c.banks, c.helpers));
        UnlockableFieldController& field = *run.ground("F")._unlockableFieldController;
        field.SpawnSuperHelper();
        ASSERT_EQ(SuperHelpers(run).size(), 1u);
        HelperStateMachine& super = *SuperHelpers(run).front();
        EXPECT_EQ(super.StackCapacity(), c.capacity);
        std::vector<Bank*> banks = run.world().FindObjectsOfType<Bank>();
        std::sort(banks.begin(), banks.end(), [](const Bank* a, const Bank* b) {
            return a->transform().position().x < b->transform().position().x;
        });
        EXPECT_EQ(super.bank.get(), c.bank < 0 ? nullptr : banks.at(static_cast<size_t>(c.bank)));

        ASSERT_TRUE(run.RunUntil([&] { return super.stackCount() == c.capacity; }, 30.0));
        if (c.bank >= 0) {
            ASSERT_TRUE(run.RunUntil([&] { return Bank::moneyCount == 2 * c.capacity; }, 30.0));
            continue;
        }
        // Nowhere to take the load: it keeps it and stops picking up.
        run.Seconds(10.0);
        EXPECT_EQ(super.stackCount(), c.capacity);
        EXPECT_FALSE(super.canHarvestMoney);
        EXPECT_EQ(Bank::moneyCount, 0);
    }
}

TEST(SuperHelperTest, ASuperHelpersTripsTakeNoHeapMemory) {
    const test::TempDir data;
    HelperRun run(data.Path());
    run.Start();
    // A full field first: the most notes the level ever has out at once, so the engine's
    // lists of colliders and drawables have grown to their size before the count starts.
    Main::Scripts::SpawnMoney& field = run.spawner("Field1");
    ASSERT_TRUE(run.RunUntil([&] { return field._createdObjects.size() >= 100; }, 120.0));
    run.ground("Field1")._unlockableFieldController->SpawnSuperHelper();
    // Warm-up trips grow the pools (tweens, waits, routines) and the engine's scratch lists to
    // the most a trip ever has alive; the quick, heavy trips take a while to meet their peak.
    ASSERT_TRUE(run.RunUntil([] { return Bank::moneyCount >= 5000; }, 3000.0));

    const int32_t banked = Bank::moneyCount;
    const int64_t before = engine::HeapAllocations();
    ASSERT_TRUE(run.RunUntil([&] { return Bank::moneyCount >= banked + 2000; }, 1200.0));
    EXPECT_EQ(engine::HeapAllocations() - before, 0);
}

}  // namespace
