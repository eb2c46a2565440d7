/*
 * Exercises the opening of expansion areas: the walls and grey volume that move away, the money
 * carried over to the new area, the expansion count, the reported events and the take-off that
 * completes the level. Tests describe areas as Spec values, and LoadExpansions builds them into a
 * level scene on top of the UnlockScene fixture. An area is then opened directly with Unlock or
 * paid for with Spend, and frames are stepped where an effect needs time. Preferences and the
 * static count outlast a reload within one test, which the restart case relies on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/framework/save/GameEconomy.h"
#include "game/framework/utils/MoneyRange.h"
#include "game/levels/StickmanTakeFlightController.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/StackMoney.h"
#include "game/player/Player.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/unlock/ExpandController.h"
#include "unlock/UnlockScene.h"

namespace {

using Main::Scripts::ExpandController;
using Main::Scripts::ExpandCounter;
using Main::Scripts::MoneyValueAdjuster;
using Main::Scripts::ParametricAnalyticsManager;
using Main::Scripts::PlayerPrefKeys;
using Tavo::Corrin::GameEconomy;
using test::Ask;
using test::Place;
using test::RequirementType;

// Expansions in the order given, each with two walls, a grey volume and a blocker.
struct Expansion {
    // Both pointers belong to the latest load. The place lives in the fixture's built list, which
    // each load clears and refills, so a Place pointer must be fetched again after loading.
    Place* place = nullptr;
    ExpandController* controller = nullptr;
};

class ExpandControllerTest : public test::UnlockScene {
protected:
    struct Spec {
        bool isLast = false;
        std::vector<test::Requirement> requirements;
    };

    // Loads a level with one area per spec. Note value and balance are set before the scene is
    // built because the character's stack is made from them: a balance of 80 at 2 per note gives
    // 40 notes.
    void LoadExpansions(const std::vector<Spec>& specs, int32_t noteValue = 2,
                        int32_t balance = 0) {
        MoneyValueAdjuster::defaultMoneyValue = noteValue;
        // AdjustPlayerMoney takes a change and not a total, so the current amount is subtracted to
        // land exactly on the requested balance.
        GameEconomy::AdjustPlayerMoney(balance - GameEconomy::PlayerMoney());
        LoadLevel([this, &specs] {
            // The builder runs again on a second load, and entries from the previous scene would
            // point at objects that were replaced.
            expansions.clear();
            for (size_t i = 0; i < specs.size(); ++i) {
                Place& place = AddPlace("Expansion" + std::to_string(i), specs[i].requirements);
                engine::SceneObject& root = place.ground->sceneObject();
                auto& controller = root.AddComponent<ExpandController>();
                controller.unlockable = *place.unlockable;
                controller.groundID = *place.ground;
                controller.isLastExpand = specs[i].isLast;
                controller.unlockableCanvasElements.emplace_back(place.point->sceneObject());
                for (int w = 0; w < 2; ++w) {
                    engine::SceneObject& wall = world.CreateObject("Wall", &root.transform());
                    // The walls start at height 1, which gives the opening test a known distance
                    // to measure: they end at -1, two units lower.
                    wall.transform().SetLocalPosition({static_cast<float>(w), 1.0f, 0.0f});
                    controller.walls.emplace_back(wall);
                }
                controller.grayScaleEffectCube =
                    world.CreateObject("Grey", &root.transform()).transform();
                controller.wall = world.CreateObject("Blocker", &root.transform());
                expansions.push_back({&place, &controller});
            }
            world.CreateObject("TakeOff").AddComponent<Cutscene::StickmanTakeFlightController>();
        });
        Frames(1);
    }

    // Reduces the recorded events to their names in the order of recording, so a test can compare
    // a whole sequence at once.
    [[nodiscard]] static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& event : ParametricAnalyticsManager::RecordedEvents()) {
            names.push_back(event.name);
        }
        return names;
    }

    std::vector<Expansion> expansions;
};

TEST_F(ExpandControllerTest, OpeningSinksTheWallsSlidesTheGreyAwayAndSaves) {
    LoadExpansions({{false, {Ask(RequirementType::Money, 80)}}});
    Expansion& expansion = expansions.front();
    expansion.place->unlockable->Unlock();
    EXPECT_EQ(PlayerPrefKeys::GetGroundIsOpened(expansion.place->ground->id), 1);
    EXPECT_FALSE(expansion.controller->wall->activeSelf());
    EXPECT_FALSE(expansion.place->unlockable->sceneObject().activeSelf());
    EXPECT_FALSE(player->model->activeSelf()) << "the character leaves in the cutscene";
    // Seventy frames are about 1.17 s, long enough for the walls and the grey volume to finish
    // moving and switch off.
    Frames(70);
    for (const auto& wall : expansion.controller->walls) {
        EXPECT_FALSE(wall->activeSelf());
        EXPECT_NEAR(wall->transform().position().y, -1.0f, 1e-4f);
    }
    EXPECT_FALSE(expansion.controller->grayScaleEffectCube->sceneObject().activeSelf());
    EXPECT_NEAR(expansion.controller->grayScaleEffectCube->localPosition().z, 32.8f, 1e-3f);
}

TEST_F(ExpandControllerTest, TheCarriedAmountBecomesWhatTheStackShows) {
    LoadExpansions({{false, {Ask(RequirementType::Money, 500)}}}, 2, 80);
    ASSERT_EQ(Stack().currentObjCount, 40);
    // Popping changes the stack but not the wallet: 37 notes are left while the balance still
    // reads 80. Unlocking then sets the wallet from the stack, 37 x 2 = 74.
    for (int i = 0; i < 3; ++i) {
        Stack().Pop();
    }
    ASSERT_EQ(GameEconomy::PlayerMoney(), 80);
    expansions.front().place->unlockable->Unlock();
    EXPECT_EQ(GameEconomy::PlayerMoney(), 74);
    EXPECT_EQ(Stack().moneyValue, 2);
}

TEST_F(ExpandControllerTest, TheCarriedAmountOfAFarAreaIsHeldAtTheTopAndTheStackFollows) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t pointValue;  // the new area's note value
        int32_t wallet;      // 40 notes at that value, held in range
    };
    // The carried amount is 40 notes times the new value: 40 x 8 = 320 and 40 x 4,194,304 =
    // 167,772,160 both fit into 32 bits. The last two products do not, and have to stop at the
    // largest int32_t instead of wrapping.
    const std::vector<Case> cases{{8, 320},
                                  {4'194'304, 167'772'160},
                                  {1'073'741'824, kTop},  // 40 x 2^30 wraps round to 0
                                  {kTop, kTop}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointValue);
        engine::Prefs::DeleteAll();  // the area opened by the last case stays shut
        LoadExpansions({{false, {Ask(RequirementType::Money, 500)}}}, 2, 80);
        ASSERT_EQ(Stack().currentObjCount, 40);
        // The point's value is changed after loading, so the 40 notes were still counted at 2 each
        // and the new value takes effect at the unlock.
        expansions.front().place->point->moneyValue = c.pointValue;
        expansions.front().place->unlockable->Unlock();
        EXPECT_EQ(GameEconomy::PlayerMoney(), c.wallet);
        // The division drops the remainder. At the top, 2,147,483,647 / 1,073,741,824 gives 1, so
        // the stack shrinks from 40 notes to 1 to match the held wallet.
        EXPECT_EQ(Stack().currentObjCount, c.wallet / c.pointValue)
            << "the stack shows what the wallet holds";
    }
}

TEST(ExpandControllerMath, TheCarriedAmountNeverFallsAsTheAreasNoteValueRises) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    // This test runs without the fixture, so it opens the in-memory preferences itself and closes
    // them at the end.
    engine::Prefs::OpenInMemory();
    // The counts cover a single note, an ordinary stack and a huge one. Twice 1,073,741,823 is
    // 2,147,483,646, one below the top, so for that count any note value from 3 up must already be
    // held.
    for (const int32_t notes : {1, 37, 1'073'741'823}) {
        int32_t previous = 0;
        for (int32_t level = 1; level <= 10'000; ++level) {
            engine::Prefs::SetInt("CurrentLevel", level);
            const int32_t worth =
                Tavo::Corrin::MoneyRange::Times(notes, MoneyValueAdjuster::moneyValue());
            // A product that wrapped would come out lower than the one from the level before, so
            // comparing neighbours catches an overflow at any level in the loop.
            ASSERT_GE(worth, previous) << notes << " notes at level " << level;
            previous = worth;
        }
        // Ending at the top shows that the range was really reached. With one note this means that
        // the note value itself has climbed to the largest int32_t.
        EXPECT_EQ(previous, kTop) << notes << " notes";
    }
    engine::Prefs::Close();
}

TEST_F(ExpandControllerTest, TheCountRisesPerExpansionAndTheLastOneClearsIt) {
    LoadExpansions({{false, {Ask(RequirementType::Money, 10)}},
                    {false, {Ask(RequirementType::Money, 10)}},
                    {true, {Ask(RequirementType::Money, 10)}}});
    expansions[0].place->unlockable->Unlock();
    expansions[1].place->unlockable->Unlock();
    EXPECT_EQ(ExpandCounter::ExpandCount, 2);
    // The flag is raised first so that its clearing can be seen, and the events of the first two
    // openings are dropped so that the list below holds just those of the last one.
    PlayerPrefKeys::SetIsGivenMoney(1);
    ParametricAnalyticsManager::ClearRecordedEvents();
    expansions[2].place->unlockable->Unlock();
    EXPECT_EQ(ExpandCounter::ExpandCount, 0);
    EXPECT_EQ(PlayerPrefKeys::GetIsGivenMoney(), 0);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"finished_state", "started_state"}));
    EXPECT_TRUE(expansions[2].controller->walls[0]->activeSelf()) << "no walls animation";
}

TEST_F(ExpandControllerTest, EachRequirementIsReportedOnceEvenAcrossRestarts) {
    const std::vector<Spec> level = {
        {false, {Ask(RequirementType::Money, 10), Ask(RequirementType::Petrol, 2)}}};
    LoadExpansions(level);
    ParametricAnalyticsManager::ClearRecordedEvents();
    Place& place = *expansions.front().place;
    // The first payment fills the money requirement but leaves petrol open, so the area is marked
    // as triggered without opening. The petrol payment then completes it and raises the count to
    // 1.
    place.unlockable->Spend(RequirementType::Money, 10);
    EXPECT_EQ(engine::Prefs::GetInt("ExpandAlreadyTriggered_0"), 1);
    place.unlockable->Spend(RequirementType::Petrol, 2);
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"start_unlock_area", "finished_unlock_area"}));
    EXPECT_EQ(ParametricAnalyticsManager::RecordedEvents()[0].parameters,
              (std::vector<ParametricAnalyticsManager::Parameter>{{"expansionId", 0}}));
    EXPECT_EQ(ExpandCounter::ExpandCount, 1);

    // Restarted before the take-off ends: the opening plays again, nothing is reported twice.
    ParametricAnalyticsManager::ClearRecordedEvents();
    // The preferences are kept, so the area comes back fully paid and opens during the load. The
    // static count also survives, which is why the replayed opening takes it from 1 to 2.
    LoadExpansions(level);
    EXPECT_EQ(ExpandCounter::ExpandCount, 2);
    EXPECT_FALSE(expansions.front().controller->wall->activeSelf());
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(ExpandControllerTest, TheTakeOffCompletesTheLevel) {
    LoadExpansions({{false, {Ask(RequirementType::Money, 10)}}});
    const int32_t level = PlayerPrefKeys::CurrentLevel();
    expansions.front().place->unlockable->Unlock();
    // Two frames are enough here for the take-off to finish. Completing the level moves the number
    // on by one and clears the opened mark that Unlock had saved for ground 0.
    Frames(2);
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), level + 1);
    EXPECT_EQ(PlayerPrefKeys::GetGroundIsOpened(0), 0) << "the grounds start over";
}

TEST_F(ExpandControllerTest, ExpansionDataAppliesOnlyBeforeARequirementWasPaid) {
    LoadExpansions(
        {{false, {Ask(RequirementType::Money, 10)}}, {true, {Ask(RequirementType::Money, 10)}}});
    for (Expansion& expansion : expansions) {
        // The first number applies to a last expansion and the second to the others, so the same
        // data gives 7 for the first area and 500 for the second.
        expansion.controller->expandData = {500, 7};
    }
    expansions[0].controller->SetUnlockableData();
    expansions[1].controller->SetUnlockableData();
    EXPECT_EQ(expansions[0].place->unlockable->requirements[0].requiredAmount, 7);
    EXPECT_EQ(expansions[1].place->unlockable->requirements[0].requiredAmount, 500);

    // Once the area is marked as triggered, new data no longer reaches it: the amount stays at 7
    // although the data now says 9, so a price cannot change after payment has begun.
    expansions[0].controller->SetExpandAlreadyTriggered();
    expansions[0].controller->expandData = {900, 9};
    expansions[0].controller->SetUnlockableData();
    EXPECT_EQ(expansions[0].place->unlockable->requirements[0].requiredAmount, 7);
}

// A picked-up can reports all petrol taken in the level: what the main expansion's petrol
// requirement holds plus what is held, wherever that requirement sits in its list.
TEST_F(ExpandControllerTest, TheTakenPetrolReportCountsThePetrolPaidIntoTheMainExpansion) {
    struct Case {
        std::vector<test::Requirement> requirements;
        int32_t reported;
    };
    // With a petrol requirement, in either position, the report is 1 paid in plus 1 held, making
    // 2. Without one, the petrol spent has nowhere to be recorded and just the held 1 is reported.
    const std::vector<Case> cases = {
        {{Ask(RequirementType::Money, 900), Ask(RequirementType::Petrol, 3)}, 2},
        {{Ask(RequirementType::Petrol, 3), Ask(RequirementType::Money, 900)}, 2},
        {{Ask(RequirementType::Money, 900)}, 1},
    };
    for (const Case& c : cases) {
        // Payments are saved per ground, and each case builds its area as the first ground again,
        // so amounts left by the previous case would distort the next.
        engine::Prefs::DeleteAll();
        LoadExpansions({{false, c.requirements}});
        Main::Scripts::UnlockSystem::Unlockable& unlockable = *expansions.front().place->unlockable;
        unlockable.Spend(RequirementType::Money, 900);
        unlockable.Spend(RequirementType::Petrol, 1);
        // The payments above record events of their own, and these are cleared so that the petrol
        // report is the single event left to compare.
        ParametricAnalyticsManager::ClearRecordedEvents();
        // This is the call that counts a picked-up can and sends the oil_collected event, despite
        // what its name suggests.
        Petrol().CalculateTotalSquareFeet();
        ASSERT_EQ(EventNames(), (std::vector<std::string>{"oil_collected"}));
        EXPECT_EQ(
            ParametricAnalyticsManager::RecordedEvents()[0].parameters,
            (std::vector<ParametricAnalyticsManager::Parameter>{{"petrol_amount", c.reported}}));
    }
}

}  // namespace
