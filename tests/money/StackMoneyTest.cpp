/*
 * Tests the stack of notes the player carries and how it keeps in step with the wallet. The stack
 * holds a count of notes but draws only a limited column of them, so the count and the list of
 * drawn objects can differ. Some calls move money and notes together, while others change only the
 * notes and leave the wallet to the caller, and the tests check both sides. The balance, the level
 * and the capacity level have to be stored before the scene loads, because the first frame
 * rebuilds the stack from them.
 */
#include <gtest/gtest.h>
#include <string>

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/prefs/Prefs.h"
#include "game/framework/save/GameEconomy.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/levels/UIManager.h"
#include "game/money/Money.h"
#include "game/money/MoneyValueAdjuster.h"
#include "game/money/StackMoney.h"
#include "money/MoneyScene.h"

namespace {

using Main::Scripts::Money;
using Main::Scripts::MoneyValueAdjuster;
using Main::Scripts::PlayerPrefKeys;
using Main::Scripts::StackMoney;
using Tavo::Corrin::GameEconomy;

bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::length(a - b) < 1e-4f;
}

class StackMoneyTest : public test::MoneyScene {
protected:
    // The level starts with `balance` in the wallet.
    void LoadWithBalance(int32_t balance) {
        // The wallet is filled before loading, since the rebuild during the first frame reads the
        // balance from it.
        GameEconomy::AdjustPlayerMoney(balance);
        Load();
        Frames(1);
    }
    [[nodiscard]] engine::Transform& Note(size_t n) const { return *Stack()._createdObjects[n]; }
    [[nodiscard]] int32_t Drawn() const {
        return static_cast<int32_t>(Stack()._createdObjects.size());
    }
    // A column one note wide and one block deep: `notes` notes high.
    void DrawAtMost(int32_t notes) const {
        // The drawn limit is width times height times blocks, here 1 * notes * 1, so a test can
        // reach it with a handful of notes.
        Stack().stackLimitX = 1;
        Stack().stackLimitY = notes;
        Stack().maxShownBlocks = 1;
    }
};

TEST_F(StackMoneyTest, TheCapacityGrowsBySixtyNotesPerLevel) {
    engine::Prefs::SetInt("CapacityLevel", 2);
    LoadWithBalance(0);
    EXPECT_EQ(Stack().stackSize, 120);
    engine::Prefs::SetInt("CapacityLevel", 3);
    // Writing the stored level alone does not change a running stack; the capacity is worked out
    // again by this call, as 3 * 60.
    Stack().AdjustPlayerCapacity();
    EXPECT_EQ(Stack().stackSize, 180);
}

TEST_F(StackMoneyTest, TheLevelStartRebuildsTheStackFromTheStoredBalance) {
    LoadWithBalance(51);
    EXPECT_EQ(Stack().moneyValue, 2);
    // 51 / 2 is rounded down to 25 notes, and the odd unit stays in the wallet without a note to
    // show it.
    EXPECT_EQ(Stack().currentObjCount, 25);
    EXPECT_EQ(Stack()._createdObjects.size(), 25u);
    EXPECT_EQ(Wallet(), 51) << "the rebuild only shows the money";
}

TEST_F(StackMoneyTest, TheRebuildIgnoresTheCapacity) {
    // 400 units at 2 a note make 200 notes, well over the capacity of 60. The capacity limits what
    // can be taken on, not what is already owned.
    LoadWithBalance(400);
    EXPECT_EQ(Stack().stackSize, 60);
    EXPECT_EQ(Stack().currentObjCount, 200);
}

TEST_F(StackMoneyTest, AMissingNoteValueRebuildsWithTheBuiltInValue) {
    MoneyValueAdjuster::defaultMoneyValue = 0;
    LoadWithBalance(51);
    EXPECT_EQ(Stack().moneyValue, 2);
    EXPECT_EQ(Stack().currentObjCount, 25);
}

TEST_F(StackMoneyTest, AStackWithoutANoteValueNeverDividesByIt) {
    LoadWithBalance(20);
    // Set after the load, so the ten notes rebuilt from a balance of 20 are already there and have
    // to stay as they are.
    Stack().moneyValue = 0;  // an area whose note value was never set
    Stack().SpendMoneyFromStack(9);
    EXPECT_EQ(Stack().currentObjCount, 10);
    EXPECT_EQ(Stack().NotesFor(100), 0);
    Stack().CreateInstantReward(10);
    EXPECT_EQ(Stack().currentObjCount, 10);
    EXPECT_EQ(Wallet(), 30) << "the reward is paid even when it cannot be shown";
}

TEST_F(StackMoneyTest, NotesSitOnTheGridBehindTheStackPoint) {
    LoadWithBalance(0);
    StackMoney& stack = Stack();
    stack.stackLimitX = 10;
    stack.stackLimitY = 10;
    EXPECT_TRUE(Near(stack.GridPosition(0), {0, 0, 0}));
    EXPECT_TRUE(Near(stack.GridPosition(10), {0, 0.2f, 0})) << "the 11th note starts a layer";
    EXPECT_TRUE(Near(stack.GridPosition(13), {0.9f, 0.2f, 0}));
    // With 10 columns and 10 layers a block holds 100 notes, so index 100 is the first of the next
    // block, 0.2 further back. Index 13 is layer 1, column 3, hence x = 3 * 0.3.
    EXPECT_TRUE(Near(stack.GridPosition(100), {0, 0, -0.2f})) << "a full column starts a block";
}

TEST_F(StackMoneyTest, APushedNoteFliesToItsPlaceOnTheStack) {
    LoadWithBalance(20);
    int inserts = 0;
    auto subscription = Stack().OnInsert.Subscribe([&inserts] { ++inserts; });
    auto* object = Pooler().SpawnFromPoolMoney();
    object->transform().SetPosition({3.0f, 0.0f, 2.0f});
    Stack().Push(&object->transform());
    // Pushing null is ignored: neither the count nor the insert event moves for it.
    Stack().Push(nullptr);
    EXPECT_EQ(inserts, 1);
    EXPECT_EQ(Stack().currentObjCount, 11);
    EXPECT_EQ(object->transform().parent(), Stack().stackStartPoint.get());
    Frames(15);
    // Ten notes were there before, so the new one belongs at index 10, and 15 frames are enough
    // for it to arrive.
    EXPECT_TRUE(Near(object->transform().localPosition(), Stack().GridPosition(10)));
    EXPECT_TRUE(Near(object->transform().localScale(), glm::vec3(1.0f)));
}

TEST_F(StackMoneyTest, PopTakesTheTopNoteOffAndDetachesIt) {
    LoadWithBalance(6);
    engine::Transform* top = &Note(2);
    EXPECT_EQ(Stack().LastObj(), top);
    EXPECT_EQ(Stack().Pop(), top);
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(Stack().currentObjCount, 2);
    EXPECT_EQ(Stack().LastObj(), &Note(1));
    Stack().Pop();
    Stack().Pop();
    // Popping an empty stack gives null and leaves the count at zero instead of taking it below.
    EXPECT_EQ(Stack().Pop(), nullptr);
    EXPECT_EQ(Stack().LastObj(), nullptr);
    EXPECT_EQ(Stack().currentObjCount, 0);
}

TEST_F(StackMoneyTest, SpendingLeavesTheNotesTheRestIsWorthAndTheWalletToTheCaller) {
    PlayerPrefKeys::SetCurrentLevel(2);  // notes worth 4
    LoadWithBalance(20);
    ASSERT_EQ(Stack().currentObjCount, 5);
    // Five notes of 4 are worth 20. Spending 9 leaves 11, and 11 / 4 gives 2 notes; removing only
    // 9 / 4 = 2 notes would leave 3, more than the rest is worth.
    Stack().SpendMoneyFromStack(9);
    EXPECT_EQ(Stack().currentObjCount, 2) << "what the 11 left are worth";
    EXPECT_EQ(Wallet(), 20);
    // The price is far above what the two remaining notes are worth, so the stack simply empties.
    Stack().SpendMoneyFromStack(400);
    EXPECT_EQ(Stack().currentObjCount, 0);
}

// The bank's money comes onto the stack as notes of the level's value, as far as there is
// room: the stack always shows what the wallet holds, at every level.
TEST_F(StackMoneyTest, CreateInstantMovesMoneyAsNotesOfTheLevelAsFarAsThereIsRoom) {
    struct Case {
        int32_t level;
        int32_t noteValue;
    };
    for (const Case c : {Case{1, 2}, Case{3, 8}, Case{20, 1048576}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PlayerPrefKeys::SetCurrentLevel(c.level);
        // The preference store lasts through all rounds, so the balance of the round before has to
        // be cleared before the scene is loaded again.
        GameEconomy::ResetPlayerMoney();
        LoadWithBalance(0);
        Stack().stackSize = 2;
        const int32_t room = 2 * c.noteValue;
        // The return value is what did not fit. With notes of 2 there is room for 4, so of 7
        // offered 4 move and 3 come back.
        EXPECT_EQ(Stack().CreateInstant(room + 3), 3);
        EXPECT_EQ(Stack().currentObjCount, 2);
        EXPECT_EQ(Wallet(), room);
        EXPECT_EQ(Stack().CreateInstant(7), 7) << "no room: nothing moves";
        EXPECT_EQ(Wallet(), room);
        Stack().stackSize = 10;
        // With notes of 8 the wallet goes from 16 to 23, which is still two notes; the single unit
        // that follows makes 24 and brings the third. The money itself moves even when no note
        // appears.
        EXPECT_EQ(Stack().CreateInstant(c.noteValue - 1), 0);
        EXPECT_EQ(Stack().currentObjCount, 2) << "less than a note shows no note yet";
        EXPECT_EQ(Stack().CreateInstant(1), 0);
        EXPECT_EQ(Stack().currentObjCount, 3) << "the parts add up to a note";
        EXPECT_EQ(Wallet(), room + c.noteValue);
    }
}

TEST_F(StackMoneyTest, CreateFirstMoneyAddsNotesWithoutMoney) {
    LoadWithBalance(0);
    Stack().CreateFirstMoney(5);
    EXPECT_EQ(Stack().currentObjCount, 5);
    EXPECT_EQ(Wallet(), 0);
}

TEST_F(StackMoneyTest, AnInstantNoteLiesFlatOnItsPlace) {
    LoadWithBalance(0);
    Stack().CreateFirstMoney(11);
    auto* money = Note(10).sceneObject().GetComponent<Money>();
    EXPECT_TRUE(money->StackMoneyModel->activeSelf());
    EXPECT_FALSE(money->trigger->enabled());
    EXPECT_TRUE(Near(Note(10).localPosition(), Stack().GridPosition(10)));
    const glm::quat odd = engine::Transform::FromEuler({0, 0, 0});
    const glm::quat even = engine::Transform::FromEuler({0, 180, 0});
    // Indexes 0 and 10 are both even, yet their expected yaws are half a turn apart, so the turn
    // does not follow the parity of the note's index.
    EXPECT_NEAR(std::abs(glm::dot(Note(10).localRotation(), odd)), 1.0f, 1e-4f);
    EXPECT_NEAR(std::abs(glm::dot(Note(0).localRotation(), even)), 1.0f, 1e-4f);
}

TEST_F(StackMoneyTest, ARewardGrowsTheWalletByItsAmountAndTheStackByItsWorth) {
    LoadWithBalance(0);
    struct Case {
        int32_t noteValue;
        int32_t balance;
        int32_t reward;
        int32_t notesAdded;
    };
    // Notes added: what the new balance is worth beyond the old one.
    const std::vector<Case> cases{{2, 0, 1000, 500}, {2, 1, 1, 1},  {2, 0, 1, 0},
                                  {8, 4, 4, 1},      {8, 0, 20, 2}, {4, 3, 1, 1}};
    for (const Case& c : cases) {
        // Only the wallet is reset for each case. The notes of earlier cases stay on the stack,
        // which is why the difference in the count is checked and not the count itself.
        GameEconomy::ResetPlayerMoney();
        GameEconomy::AdjustPlayerMoney(c.balance);
        Stack().moneyValue = c.noteValue;
        const int32_t before = Stack().currentObjCount;
        // For {2, 1, 1, 1} the balance goes from 1 to 2, so the notes go from 1 / 2 = 0 to 2 / 2 =
        // 1. Dividing the reward alone would give 0 and lose that note.
        Stack().CreateInstantReward(c.reward);
        EXPECT_EQ(Stack().currentObjCount - before, c.notesAdded)
            << "note value " << c.noteValue << ", balance " << c.balance << ", reward " << c.reward;
        EXPECT_EQ(Wallet(), c.balance + c.reward);
    }
}

TEST_F(StackMoneyTest, SmallRewardsAddUpToTheNotesOfTheirSum) {
    LoadWithBalance(0);
    for (int i = 0; i < 7; ++i) {
        // Converting each reward by itself would add 3 / 2 = 1 note a time and end at 7; counting
        // from the balance gives 21 / 2 = 10.
        Stack().CreateInstantReward(3);
    }
    EXPECT_EQ(Wallet(), 21);
    EXPECT_EQ(Stack().currentObjCount, 10) << "what a restart would rebuild from 21";
}

TEST_F(StackMoneyTest, ARewardIsNotLimitedByTheCapacityButShowsTheFullSign) {
    LoadWithBalance(0);
    int fullSigns = 0;
    auto subscription = player->OnOpenedMaxText.Subscribe([&fullSigns] { ++fullSigns; });
    Stack().CreateInstantReward(1000);
    EXPECT_EQ(Stack().currentObjCount, 500);
    EXPECT_EQ(fullSigns, 1);
}

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

TEST_F(StackMoneyTest, TheLargestBalanceDrawsAColumnOfNotesAndCountsTheRest) {
    LoadWithBalance(kTop);
    EXPECT_EQ(Stack().currentObjCount, kTop / 2);
    EXPECT_EQ(Stack().DrawnLimit(), 200) << "ten blocks of the player's 2 x 10 grid";
    EXPECT_EQ(Drawn(), Stack().DrawnLimit());
    EXPECT_EQ(Wallet(), kTop) << "the wallet stays exact";
    // Bounds the objects in the whole world at 1000, so creating one per counted note would fail
    // here at once.
    EXPECT_LT(world.objectCount(), static_cast<size_t>(Stack().DrawnLimit()) * 5)
        << "a few objects per drawn note, none for a counted one";
}

TEST_F(StackMoneyTest, CountedNotesLeaveFirstAsFreshNotesFromTheTopOfTheColumn) {
    LoadWithBalance(0);
    DrawAtMost(3);
    // Three of the five notes are drawn and two are only counted. Those two are what the loop
    // below pops.
    Stack().CreateFirstMoney(5);
    ASSERT_EQ(Stack()._createdObjects.size(), 3u);
    engine::Transform* top = Stack().LastObj();
    for (int32_t left = 4; left >= 3; --left) {
        engine::Transform* note = Stack().Pop();
        ASSERT_NE(note, nullptr);
        EXPECT_NE(note, top) << "a counted note is handed out, the column stays drawn";
        EXPECT_EQ(note->parent(), nullptr);
        EXPECT_TRUE(note->sceneObject().GetComponent<Money>()->StackMoneyModel->activeSelf());
        EXPECT_TRUE(Near(note->position(), top->position()));
        EXPECT_EQ(Stack().currentObjCount, left);
        EXPECT_EQ(Stack()._createdObjects.size(), 3u);
        // Pop hands the note over detached, so whoever popped it has to return it to the pool.
        Pooler().ReAddToMoneyPool(*note);
    }
    EXPECT_EQ(Stack().Pop(), top) << "then the drawn notes, top first";
    EXPECT_EQ(Stack().currentObjCount, 2);
}

TEST_F(StackMoneyTest, SpendingTakesCountedNotesByTheirNumber) {
    LoadWithBalance(kTop);
    // Takes all but 250 notes: 200 of those stay drawn and 50 are only counted.
    Stack().SpendMoneyFromStack(2 * (kTop / 2 - 250));
    EXPECT_EQ(Stack().currentObjCount, 250);
    EXPECT_EQ(Drawn(), 200);
    // The notes now number 250 - 120 = 130. The 50 counted ones go first, then 70 drawn ones, so
    // from here the two numbers agree. The sum starts from the notes on the stack, as the wallet
    // was not reduced by the first spend.
    Stack().SpendMoneyFromStack(2 * 120);
    EXPECT_EQ(Stack().currentObjCount, 130);
    EXPECT_EQ(Drawn(), 130);
}

TEST_F(StackMoneyTest, ANoteCollectedOntoAFullyDrawnColumnTakesTheTopPlace) {
    LoadWithBalance(0);
    Stack().stackSize = 10;
    DrawAtMost(2);
    Stack().CreateFirstMoney(2);
    engine::Transform& oldTop = Note(1);
    int inserts = 0;
    auto subscription = Stack().OnInsert.Subscribe([&inserts] { ++inserts; });
    engine::SceneObject* note = Pooler().SpawnFromPoolMoney();
    note->transform().SetPosition({3.0f, 0.0f, 2.0f});
    Stack().Push(&note->transform());
    EXPECT_EQ(inserts, 1);
    EXPECT_EQ(Stack().currentObjCount, 3);
    EXPECT_EQ(Drawn(), 2);
    // The column has no free place, so the new note becomes the drawn top and the one it replaces
    // lives on only in the count.
    EXPECT_EQ(Stack().LastObj(), &note->transform());
    EXPECT_FALSE(oldTop.sceneObject().activeSelf()) << "the old top is counted, back in the pool";
    Frames(15);
    EXPECT_TRUE(Near(note->transform().localPosition(), Stack().GridPosition(1)))
        << "the note flies to the top place";
}

TEST_F(StackMoneyTest, AHugeStoredCapacityLevelIsHeldInRangeAndFillsOnlyTheColumn) {
    engine::Prefs::SetInt("CapacityLevel", 20'000'000);
    LoadWithBalance(0);
    // 20,000,000 * 60 still fits in 32 bits, but that many notes at 2 units each do not: 2.4
    // billion is above the limit of 2,147,483,647. The room in money units must not wrap, or the
    // deposit below would be cut short or refused.
    ASSERT_EQ(Stack().stackSize, 1'200'000'000);
    EXPECT_EQ(Stack().CreateInstant(kTop), 0) << "room for 2.4 billion money units";
    EXPECT_EQ(Stack().currentObjCount, kTop / 2) << "what the wallet holds";
    EXPECT_EQ(Drawn(), Stack().DrawnLimit());
    EXPECT_EQ(Wallet(), kTop);

    engine::Prefs::SetInt("CapacityLevel", kTop);
    Stack().AdjustPlayerCapacity();
    // Sixty times the largest level overflows 32 bits, so the capacity stops at the maximum
    // instead of wrapping to a wrong or negative number.
    EXPECT_EQ(Stack().stackSize, kTop) << "60 notes a level, held at the top";
}

TEST_F(StackMoneyTest, ResetWipesEverySavedKeyAndFailsTheLevel) {
    LoadWithBalance(40);
    // These values differ from the defaults, so the checks after the reset cannot pass by chance.
    PlayerPrefKeys::SetCurrentLevel(4);
    PlayerPrefKeys::SetBankCredit(300);
    PlayerPrefKeys::SetPetrol(2);
    Stack().Reset();
    EXPECT_TRUE(engine::Prefs::Entries().empty());
    EXPECT_EQ(Wallet(), 0);
    // With its key gone, the level reads as 1 again.
    EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 1);
    EXPECT_TRUE(Tavo::Corrin::UI::UIManager::Instance()->isContinueOrFailed);
}

}  // namespace
