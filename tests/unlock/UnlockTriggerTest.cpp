#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/save/GameEconomy.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/services/RwManager.h"
#include "unlock/UnlockScene.h"

namespace {

using Main::Scripts::MoneyValueAdjuster;
using Main::Scripts::ParametricAnalyticsManager;
using Main::Scripts::PlayerPrefKeys;
using Main::Scripts::RwManager;
using Tavo::Corrin::GameEconomy;
using test::Ask;
using test::Place;
using test::RequirementType;

class UnlockTriggerTest : public test::UnlockScene {
protected:
    // One place asking `requirements`, a note value of `noteValue` and `balance` in the wallet
    // (the stack is rebuilt from it when the level starts).
    Place& LoadPoint(std::vector<test::Requirement> requirements, int32_t noteValue,
                     int32_t balance, const std::function<void()>& extra = {}) {
        MoneyValueAdjuster::defaultMoneyValue = noteValue;
        GameEconomy::AdjustPlayerMoney(balance - GameEconomy::PlayerMoney());
        LoadLevel([this, &requirements] { AddPlace("Field", std::move(requirements)); }, extra);
        Frames(1);
        Place& place = built.front();
        unlocks_ = place.unlockable->OnUnlock.Subscribe([this] { ++unlocks; });
        return place;
    }
    [[nodiscard]] int32_t Notes() const { return Stack().currentObjCount; }

    // A place asking 20 money then 10 petrol, and a player holding 4 petrol.
    Place& LoadMoneyThenPetrol() {
        engine::Prefs::SetInt("petrol", 4);
        return LoadPoint(kMoneyThenPetrol, 10, 100);
    }
    // Stands until the money is paid, a little longer, then steps off and on again.
    void StandTwice(Place& place) {
        standing->StepOn(*place.point);
        EXPECT_TRUE(FramesUntil([&] { return place.unlockable->requirements[0].met; }, 60));
        Frames(5);
        standing->StepOff();
        standing->StepOn(*place.point);
        Frames(10);
    }
    const std::vector<test::Requirement> kMoneyThenPetrol{Ask(RequirementType::Money, 20),
                                                          Ask(RequirementType::Petrol, 10)};

    engine::ScriptedInput& Script() {
        return static_cast<engine::ScriptedInput&>(world.System<engine::InputSystem>().SetSource(
            std::make_unique<engine::ScriptedInput>()));
    }

    int unlocks = 0;

private:
    engine::Subscription unlocks_;
};

TEST_F(UnlockTriggerTest, PaysOneNotePerStepAndSavesAfterEveryNote) {
    Place& place = LoadPoint({Ask(RequirementType::Money, 100)}, 10, 250);
    ASSERT_EQ(Notes(), 25);
    standing->StepOn(*place.point);
    ASSERT_TRUE(FramesUntil([&] { return Paid(place) > 0; }, 10));

    // From the first note on, one note leaves the stack each frame, and what is stored is
    // what left the wallet.
    std::vector<int32_t> paid;
    while (paid.size() < 12 && unlocks == 0) {
        paid.push_back(Paid(place));
        EXPECT_EQ(GameEconomy::PlayerMoney(), 250 - Paid(place));
        EXPECT_EQ(Notes(), 25 - Paid(place) / 10);
        Frames(1);
    }
    EXPECT_EQ(paid, (std::vector<int32_t>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(Paid(place), 100);
    EXPECT_EQ(Notes(), 15);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 150);
    EXPECT_FALSE(PlayerTriggered());
    Frames(30);
    EXPECT_EQ(Notes(), 15) << "a closed point takes nothing more";
}

TEST_F(UnlockTriggerTest, StandingOnThePointThroughTheCharactersContactsPaysAndLeavingStops) {
    Place& place = LoadPoint({Ask(RequirementType::Money, 1000)}, 10, 250, [this] {
        // The point's area, as the level builds it.
        auto& area = built.front().point->sceneObject().AddComponent<engine::BoxCollider>();
        area.SetIsTrigger(true);
        area.SetSize({2.0f, 1.0f, 2.0f});
    });
    player->transform().SetPosition(place.point->transform().position());
    ASSERT_TRUE(FramesUntil([&] { return Paid(place) >= 30; }, 60));
    EXPECT_TRUE(PlayerTriggered());

    player->transform().SetPosition({0.0f, 0.0f, -20.0f});
    Frames(3);
    const int32_t left = Paid(place);
    Frames(30);
    EXPECT_EQ(Paid(place), left);
    EXPECT_FALSE(PlayerTriggered());
}

TEST_F(UnlockTriggerTest, HalfPaidProgressComesBackAfterARestart) {
    Place& place = LoadPoint({Ask(RequirementType::Money, 100)}, 10, 250);
    standing->StepOn(*place.point);
    ASSERT_TRUE(FramesUntil([&] { return Paid(place) == 40; }, 60));
    standing->StepOff();
    Frames(10);
    EXPECT_EQ(Paid(place), 40);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 210);

    LoadLevel([this] { AddPlace("Field", {Ask(RequirementType::Money, 100)}); });
    const Place& again = built.front();
    EXPECT_EQ(again.unlockable->requirements[0].Spent, 40);
    EXPECT_FLOAT_EQ(again.bars[0]->fill, 0.4f);
    EXPECT_EQ(again.labels[0]->text, "$60 ");
}

TEST_F(UnlockTriggerTest, CarryingLessThanThePricePaysWhatIsCarriedAndKeepsTheProgress) {
    Place& place = LoadPoint({Ask(RequirementType::Money, 100)}, 10, 40);
    standing->StepOn(*place.point);
    Frames(30);
    EXPECT_EQ(Paid(place), 40);
    EXPECT_EQ(Notes(), 0);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
    EXPECT_EQ(unlocks, 0);
    EXPECT_FALSE(PlayerTriggered()) << "the run ended and lets other points serve";
    EXPECT_EQ(place.labels[0]->text, "$60 ");
}

TEST_F(UnlockTriggerTest, AnOpenedGroundLoadsNoProgress) {
    PlayerPrefKeys::SetRemainMoneyOfGround(0, 40);
    PlayerPrefKeys::SetOpenedGroundIndex(0, 1);
    Place& place = LoadPoint({Ask(RequirementType::Money, 100)}, 10, 0);
    EXPECT_EQ(place.unlockable->requirements[0].Spent, 0);
}

TEST_F(UnlockTriggerTest, AFingerOnTheScreenStopsThePaymentUntilItLifts) {
    Place& place = LoadPoint({Ask(RequirementType::Money, 1000)}, 10, 500);
    standing->StepOn(*place.point);
    ASSERT_TRUE(FramesUntil([&] { return Paid(place) == 30; }, 60));

    engine::ScriptedInput& input = Script();
    input.PointerDown({500, 500}).WaitFrames(20).PointerUp();
    Frames(1);
    const int32_t stopped = Paid(place);
    Frames(19);
    EXPECT_EQ(Paid(place), stopped) << "nothing is paid while a finger is down";

    // Released on the point: after the short still stand, one note per step again.
    ASSERT_TRUE(FramesUntil([&] { return Paid(place) > stopped; }, 10));
    const int32_t resumed = Paid(place);
    Frames(1);
    EXPECT_EQ(Paid(place), resumed + 10);
}

// On a desktop the player steers with W A S D or the arrows: walking across a point with them
// held must not pay it, and letting go on the point pays as lifting a finger does.
TEST_F(UnlockTriggerTest, HoldingASteeringKeyStopsThePaymentLikeAFinger) {
    Place& place = LoadPoint({Ask(RequirementType::Money, 1000)}, 10, 500);
    engine::ScriptedInput& input = Script();
    for (const engine::Key key : {engine::Key::W, engine::Key::LeftArrow}) {
        input.KeyDown(key);
        Frames(1);
        const int32_t before = Paid(place);
        standing->StepOn(*place.point);
        Frames(20);
        EXPECT_EQ(Paid(place), before) << "stepping on with a key held pays nothing";

        input.KeyUp(key);
        ASSERT_TRUE(FramesUntil([&] { return Paid(place) > before; }, 10)) << "letting go pays";
        input.KeyDown(key);
        Frames(1);
        const int32_t stopped = Paid(place);
        Frames(10);
        EXPECT_EQ(Paid(place), stopped) << "pressing the key again stops the payment";
        standing->StepOff();
        input.KeyUp(key);
        Frames(1);
    }
}

TEST_F(UnlockTriggerTest, UnitsPerStepGrowWithTheSquareOfTheStandAndStopAt400) {
    struct Case {
        float seconds;
        int32_t units;
    };
    const std::vector<Case> cases = {{0.0f, 1},    {0.99f, 1},   {1.0f, 2},     {1.5f, 3},
                                     {2.0f, 5},    {3.0f, 10},   {19.97f, 399}, {19.98f, 400},
                                     {20.0f, 400}, {600.0f, 400}};
    for (const Case& c : cases) {
        EXPECT_EQ(test::UnlockTrigger::UnitsPerStep(c.seconds), c.units) << c.seconds;
    }
}

TEST_F(UnlockTriggerTest, ALongStandPaysTenNotesPerStepAfterThreeSeconds) {
    Place& place = LoadPoint({Ask(RequirementType::Money, 2000)}, 1, 2000);
    standing->StepOn(*place.point);
    ASSERT_TRUE(FramesUntil([&] { return Paid(place) > 0; }, 10));
    Frames(180);  // three seconds of paying
    const int32_t before = Paid(place);
    Frames(1);
    EXPECT_EQ(Paid(place) - before, 10);
}

TEST_F(UnlockTriggerTest, ThePointPaysNothingInTheBanksArea) {
    Place& place = LoadPoint({Ask(RequirementType::Money, 100)}, 10, 250);
    player->isTriggeredWithBank = true;
    standing->StepOn(*place.point);
    Frames(60);
    EXPECT_EQ(Paid(place), 0);
    EXPECT_EQ(Notes(), 25);
    EXPECT_TRUE(PlayerTriggered()) << "held until the player leaves";
    standing->StepOff();
    EXPECT_FALSE(PlayerTriggered());
}

TEST_F(UnlockTriggerTest, APetrolPointTakesWhatThePlayerHolds) {
    engine::Prefs::SetInt("petrol", 3);
    Place& place = LoadPoint({Ask(RequirementType::Petrol, 10)}, 10, 0);
    int spentEvents = 0;
    auto spent = Petrol().OnSpentPetrol.Subscribe([&] { ++spentEvents; });
    standing->StepOn(*place.point);
    Frames(60);
    EXPECT_EQ(Petrol().totalPetrol, 0);
    EXPECT_EQ(PlayerPrefKeys::GetPetrol(), 0);
    EXPECT_EQ(spentEvents, 3);
    EXPECT_EQ(place.labels[0]->text, "3/10");
    EXPECT_EQ(Paid(place), 3);
    EXPECT_EQ(unlocks, 0);
    const auto& events = ParametricAnalyticsManager::RecordedEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "oil_spent");
    EXPECT_EQ(events.back().parameters,
              (std::vector<ParametricAnalyticsManager::Parameter>{{"petrol_amount", 3}}));
}

TEST_F(UnlockTriggerTest, PetrolCreditedAfterTheMoneyIsTakenFromThePlayer) {
    Place& place = LoadMoneyThenPetrol();
    int spentEvents = 0;
    auto spent = Petrol().OnSpentPetrol.Subscribe([&] { ++spentEvents; });
    StandTwice(place);
    const test::Requirement& petrol = place.unlockable->requirements[1];
    EXPECT_EQ(petrol.Spent, 4);
    EXPECT_EQ(Petrol().totalPetrol, 0);
    EXPECT_EQ(PlayerPrefKeys::GetPetrol(), 0);
    EXPECT_EQ(spentEvents, 4);
    EXPECT_EQ(unlocks, 0);

    // Coming back with no new petrol credits nothing twice.
    standing->StepOff();
    standing->StepOn(*place.point);
    Frames(10);
    EXPECT_EQ(petrol.Spent, 4);

    // With more than the rest, only the rest is taken and the place opens once.
    for (int i = 0; i < 8; ++i) {
        Petrol().CalculateTotalSquareFeet();
    }
    standing->StepOff();
    standing->StepOn(*place.point);
    Frames(10);
    EXPECT_EQ(unlocks, 1);
    EXPECT_EQ(Petrol().totalPetrol, 2);
    EXPECT_EQ(PlayerPrefKeys::GetPetrol(), 2);
    EXPECT_EQ(spentEvents, 10);
}

TEST_F(UnlockTriggerTest, PetrolPaidAfterTheMoneyComesBackAfterARestart) {
    Place& place = LoadMoneyThenPetrol();
    StandTwice(place);
    ASSERT_EQ(place.unlockable->requirements[1].Spent, 4);
    standing->StepOff();

    // The four units have left the player; the place must still hold them after a restart.
    LoadLevel([this] { AddPlace("Field", kMoneyThenPetrol); });
    EXPECT_EQ(built.front().unlockable->requirements[1].Spent, 4);
    EXPECT_EQ(PlayerPrefKeys::GetPetrol(), 0);
}

TEST_F(UnlockTriggerTest, AVideoPointWithoutAnAdManagerFillsItsBarAndStaysShut) {
    engine::LogCapture log;
    Place& place = LoadPoint({Ask(RequirementType::Ad, 20)}, 10, 0);
    standing->StepOn(*place.point);
    ASSERT_TRUE(FramesUntil([&] { return place.unlockable->requirements[0].met; }, 200));
    EXPECT_FLOAT_EQ(place.bars[0]->fill, 1.0f);
    EXPECT_TRUE(log.Contains("No ad manager present"));
    Frames(30);
    EXPECT_EQ(unlocks, 0);
    standing->StepOff();
    EXPECT_FLOAT_EQ(place.bars[0]->fill, 0.0f) << "leaving starts the bar over";
}

TEST_F(UnlockTriggerTest, AVideoPointFillsItsBarInAboutASecond) {
    Place& place = LoadPoint({Ask(RequirementType::Ad, 20)}, 10, 0);
    standing->StepOn(*place.point);
    // One tick per still stand of 0.05 s, twenty ticks.
    Frames(55);
    EXPECT_FALSE(place.unlockable->requirements[0].met);
    EXPECT_TRUE(FramesUntil([&] { return place.unlockable->requirements[0].met; }, 15));
    standing->StepOff();
    EXPECT_EQ(place.unlockable->requirements[0].Spent, 0);
}

TEST_F(UnlockTriggerTest, AWatchedVideoOpensOnlyItsOwnPoint) {
    Place& place = LoadPoint({Ask(RequirementType::Ad, 3)}, 10, 0,
                             [this] { world.CreateObject("RwManager").AddComponent<RwManager>(); });
    EXPECT_EQ(place.point->_adFieldReward, "AdField0");
    std::vector<std::string> requests;
    auto asked = RwManager::Instance()->OnRewardedAdResultCallback.Subscribe(
        [&](RwManager::RwCallback result, const std::string& reward) {
            if (result == RwManager::RwCallback::Failed) {
                requests.push_back(reward);
            }
        });
    standing->StepOn(*place.point);
    ASSERT_TRUE(FramesUntil([&] { return !requests.empty(); }, 100));
    EXPECT_EQ(requests.front(), "AdField0");
    EXPECT_EQ(unlocks, 0) << "a failed video opens nothing";

    RwManager::Instance()->OnRewardedAdResultCallback.Raise(RwManager::RwCallback::Finished,
                                                            "AdField7");
    EXPECT_EQ(unlocks, 0);
    RwManager::Instance()->OnRewardedAdResultCallback.Raise(RwManager::RwCallback::Finished,
                                                            "AdField0");
    EXPECT_EQ(unlocks, 1);
    EXPECT_FALSE(place.point->sceneObject().activeSelf());
}

// A place asking money then petrol is paid in one stand: the notes, then the petrol at the
// same rising rate, each unit saved as it goes in; also when the last note empties the wallet.
// Holding less petrol than asked, the place keeps what was paid and the report counts it.
TEST_F(UnlockTriggerTest, OneStandPaysTheMoneyAndThenThePetrol) {
    struct Case {
        int32_t balance;
        int32_t petrolHeld;
        int32_t petrolPaid;
    };
    for (const Case& c : {Case{100, 12, 10}, Case{20, 12, 10}, Case{100, 4, 4}}) {
        SCOPED_TRACE("wallet " + std::to_string(c.balance) + ", petrol " +
                     std::to_string(c.petrolHeld));
        engine::Prefs::DeleteAll();
        engine::Prefs::SetInt("petrol", c.petrolHeld);
        ParametricAnalyticsManager::ClearRecordedEvents();
        Place& place = LoadPoint(kMoneyThenPetrol, 10, c.balance);
        const test::Requirement& petrol = place.unlockable->requirements[1];
        standing->StepOn(*place.point);
        int32_t mostInOneFrame = 0;
        for (int frame = 0; frame < 120 && unlocks == 0; ++frame) {
            const int32_t before = petrol.Spent;
            Frames(1);
            mostInOneFrame = std::max(mostInOneFrame, petrol.Spent - before);
            EXPECT_EQ(PlayerPrefKeys::GetRemainPetrolOfGround(place.ground->id), petrol.Spent)
                << "saved after every unit";
        }
        EXPECT_EQ(petrol.Spent, c.petrolPaid) << "without stepping off";
        EXPECT_EQ(unlocks, c.petrolPaid == 10 ? 1 : 0);
        EXPECT_EQ(mostInOneFrame, 1) << "one unit a step in the first second, as notes go";
        EXPECT_EQ(Petrol().totalPetrol, c.petrolHeld - c.petrolPaid);
        EXPECT_EQ(GameEconomy::PlayerMoney(), c.balance - 20);
        unlocks = 0;
    }
    // The last case ran out of petrol: its report says what the place holds in petrol.
    const auto& events = ParametricAnalyticsManager::RecordedEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "oil_spent");
    EXPECT_EQ(events.back().parameters,
              (std::vector<ParametricAnalyticsManager::Parameter>{{"petrol_amount", 4}}))
        << "the petrol paid, not the money";
}

// With no petrol held, the place shows what it still asks for once its money is paid.
TEST_F(UnlockTriggerTest, APaidPlaceWithoutPetrolHeldShowsThePetrolStillOwed) {
    Place& place = LoadPoint(kMoneyThenPetrol, 10, 100);
    standing->StepOn(*place.point);
    ASSERT_TRUE(FramesUntil([&] { return place.unlockable->requirements[0].met; }, 60));
    Frames(30);
    EXPECT_TRUE(place.petrolCanvas->activeSelf());
    EXPECT_FALSE(place.moneyCanvas->activeSelf());
    EXPECT_EQ(place.labels[1]->text, "0/10");
    EXPECT_EQ(GameEconomy::PlayerMoney(), 80);
}

// Only a place that still asks for petrol takes any: one asking money then a video, or money
// twice, leaves the player's petrol alone however often the player stands on it.
TEST_F(UnlockTriggerTest, APlaceThatAsksNoPetrolTakesNone) {
    const std::vector<std::vector<test::Requirement>> places = {
        {Ask(RequirementType::Money, 20), Ask(RequirementType::Ad, 3)},
        {Ask(RequirementType::Money, 20), Ask(RequirementType::Money, 30)},
    };
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE("place " + std::to_string(i));
        engine::Prefs::DeleteAll();
        engine::Prefs::SetInt("petrol", 4);
        Place& place = LoadPoint(places[i], 10, 100);
        int spentEvents = 0;
        auto spent = Petrol().OnSpentPetrol.Subscribe([&] { ++spentEvents; });
        for (int stand = 0; stand < 2; ++stand) {
            standing->StepOn(*place.point);
            Frames(60);
            standing->StepOff();
        }
        EXPECT_TRUE(place.unlockable->requirements[0].met);
        EXPECT_EQ(Petrol().totalPetrol, 4);
        EXPECT_EQ(PlayerPrefKeys::GetPetrol(), 4);
        EXPECT_EQ(spentEvents, 0);
    }
}

// A money requirement paid in full before a restart is met again once its paid amount comes
// back: the next stand takes no note for it.
TEST_F(UnlockTriggerTest, MoneyPaidBeforeARestartTakesNoFurtherNote) {
    Place& place = LoadPoint(kMoneyThenPetrol, 10, 100);
    standing->StepOn(*place.point);
    ASSERT_TRUE(FramesUntil([&] { return place.unlockable->requirements[0].met; }, 60));
    standing->StepOff();
    ASSERT_EQ(GameEconomy::PlayerMoney(), 80);

    LoadLevel([this] { AddPlace("Field", kMoneyThenPetrol); });
    Frames(1);
    const Place& again = built.front();
    EXPECT_TRUE(again.unlockable->requirements[0].met);
    EXPECT_TRUE(again.petrolCanvas->activeSelf()) << "what is still owed is the petrol";
    EXPECT_FALSE(again.moneyCanvas->activeSelf());
    standing->StepOn(*again.point);
    Frames(60);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 80);
    EXPECT_EQ(Notes(), 8);
    EXPECT_EQ(Paid(again), 20);

    // The petrol brought later is what opens it.
    standing->StepOff();
    for (int i = 0; i < 10; ++i) {
        Petrol().CalculateTotalSquareFeet();
    }
    int opened = 0;
    auto unlock = again.unlockable->OnUnlock.Subscribe([&] { ++opened; });
    standing->StepOn(*again.point);
    EXPECT_TRUE(FramesUntil([&] { return opened == 1; }, 60));
    EXPECT_EQ(GameEconomy::PlayerMoney(), 80);
}

// A price that is not a whole number of notes is paid in one stand by the player who carries
// it; the last note's overshoot is dropped.
TEST_F(UnlockTriggerTest, OneStandPaysAPriceThatIsNoWholeNumberOfNotes) {
    struct Case {
        int32_t noteValue;
        int32_t balance;
        int32_t notesPaid;
    };
    for (const Case& c : {Case{16, 1600, 57}, Case{1024, 2048, 1}, Case{7, 910, 129}}) {
        SCOPED_TRACE("note value " + std::to_string(c.noteValue));
        engine::Prefs::DeleteAll();
        Place& place = LoadPoint({Ask(RequirementType::Money, 900)}, c.noteValue, c.balance);
        const int32_t notes = Notes();
        standing->StepOn(*place.point);
        EXPECT_TRUE(FramesUntil([&] { return unlocks == 1; }, 600));
        EXPECT_EQ(Paid(place), 900);
        EXPECT_EQ(place.unlockable->requirements[0].Spent, 900);
        EXPECT_EQ(Notes(), notes - c.notesPaid);
        EXPECT_EQ(GameEconomy::PlayerMoney(), c.balance - c.notesPaid * c.noteValue);
        unlocks = 0;
    }
}

// Money in the wallet that no note stands for cannot be paid: when the stack runs out the run
// ends with what the notes paid and lets the player go.
TEST_F(UnlockTriggerTest, AStackThatRunsOutEndsTheRunWithWhatItsNotesPaid) {
    Place& place = LoadPoint({Ask(RequirementType::Money, 900)}, 16, 905);
    ASSERT_EQ(Notes(), 56);
    standing->StepOn(*place.point);
    Frames(180);
    EXPECT_EQ(Notes(), 0);
    EXPECT_EQ(Paid(place), 896);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 9);
    EXPECT_FALSE(PlayerTriggered()) << "the run has ended";
}

}  // namespace
