/*
 * Follows a note from a field or a heap onto the player's stack, into the wallet and back to the
 * pool. Collecting touches several objects at once, so the tests check the field's grid and list,
 * the stack's count, the wallet and the note's own look together. The field is created while the
 * scene loads, so a load has to come before a note can be grown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Collider.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/money/Money.h"
#include "game/money/MoneyPile.h"
#include "game/money/SpawnMoney.h"
#include "money/MoneyScene.h"

namespace {

using Main::Scripts::Money;
using Main::Scripts::MoneyPile;
using Main::Scripts::PlayerPrefKeys;
using Main::Scripts::SpawnMoney;

// A carried note shows only its stack model and has its trigger off, so it cannot be touched again
// while on the stack.
bool StackLook(const Money& note) {
    return note.StackMoneyModel->activeSelf() && !note.SpawnMoneyModel->activeSelf() &&
           !note.trigger->enabled();
}
bool FieldLook(const Money& note) {
    return !note.StackMoneyModel->activeSelf() && note.SpawnMoneyModel->activeSelf() &&
           note.trigger->enabled();
}

class MoneyTest : public test::MoneyScene {
protected:
    void LoadWithField() {
        Load([this] {
            field = &world.CreateObject("Field").AddComponent<SpawnMoney>();
            // At 100 seconds a note, the few frames these tests step grow nothing, so each note on
            // the field comes from Grow.
            field->moneyInHowManySecond = 100.0f;
        });
        Frames(1);  // the level is running: the stack has been rebuilt
    }
    // A note put on the field's first free place.
    Money& Grow() const {
        field->SpawnObj();
        return *field->_createdObjects.back()->sceneObject().GetComponent<Money>();
    }

    SpawnMoney* field = nullptr;
};

TEST_F(MoneyTest, ACollectedNoteLeavesItsPlaceJoinsTheStackAndPaysItsValue) {
    LoadWithField();
    Money& note = Grow();
    ASSERT_TRUE(FieldLook(note));
    note.OnInteractEnter();
    EXPECT_TRUE(field->_createdObjects.empty());
    // The note had place 0, and that place is reported as free again; a full grid would give -1.
    EXPECT_EQ(field->IsThereAnyEmptyPlace(), 0);
    EXPECT_EQ(Stack().currentObjCount, 1);
    EXPECT_EQ(Stack().LastObj(), &note.transform());
    EXPECT_TRUE(StackLook(note));
    EXPECT_EQ(Wallet(), 2);
}

TEST_F(MoneyTest, ANoteTouchedWithAFullStackStaysInItsPlace) {
    LoadWithField();
    Money& note = Grow();
    // A capacity of zero makes the stack full without any notes on it.
    Stack().stackSize = 0;
    int fullSigns = 0;
    auto subscription = player->OnOpenedMaxText.Subscribe([&fullSigns] { ++fullSigns; });
    note.CollectMoney();
    EXPECT_EQ(fullSigns, 1);
    EXPECT_EQ(field->_createdObjects.size(), 1u);
    EXPECT_FALSE(field->isEmpty[0]);
    EXPECT_EQ(note.transform().parent(), &field->transform());
    EXPECT_TRUE(FieldLook(note));
    EXPECT_EQ(Stack().currentObjCount, 0);
    EXPECT_EQ(Wallet(), 0);
}

TEST_F(MoneyTest, ANoteFromAHeapChangesNoFieldGrid) {
    MoneyPile* heap = nullptr;
    Load([&] {
        field = &world.CreateObject("Field").AddComponent<SpawnMoney>();
        field->moneyInHowManySecond = 100.0f;
        auto& heapObject = world.CreateObject("MoneyPile");
        // The heap stays inactive until its list is filled, and the notes' looks are checked right
        // after it is switched on.
        heapObject.SetActive(false);
        heap = &heapObject.AddComponent<MoneyPile>();
    });
    Frames(1);
    Grow();
    for (int i = 0; i < 2; ++i) {
        auto* note = Pooler().SpawnMoney(heap->transform());
        heap->_monies.emplace_back(note->GetComponent<Money>());
    }
    heap->sceneObject().SetActive(true);
    for (const auto& note : heap->_monies) {
        EXPECT_TRUE(note->StackMoneyModel->activeSelf());
        EXPECT_TRUE(note->trigger->enabled()) << "a heap is collected note by note";
    }
    const std::vector<bool> gridBefore = field->isEmpty;
    // Place 0 is taken by the field's own note. If collecting freed a place by index alone, the
    // grid would no longer match the copy taken above.
    heap->_monies[1]->moneyIndexOnGround = 0;  // whatever it says, it has no field
    for (const auto& note : heap->_monies) {
        note->CollectMoney();
    }
    EXPECT_EQ(Stack().currentObjCount, 2);
    EXPECT_EQ(field->isEmpty, gridBefore);
    EXPECT_EQ(field->_createdObjects.size(), 1u);
}

TEST_F(MoneyTest, ANoteBackInThePoolIsReadyToLieOnAField) {
    LoadWithField();
    Money& note = Grow();
    note.CollectMoney();
    // A quarter of a second lets the flight to the stack run before the note is popped.
    Frames(15);
    Pooler().ReAddToMoneyPool(*Stack().Pop());
    EXPECT_TRUE(FieldLook(note));
}

TEST_F(MoneyTest, EveryNoteOfALevelHasThatLevelsValue) {
    // The level is stored before the scene loads. Level 3 doubles the default 2 twice, which gives
    // 8.
    PlayerPrefKeys::SetCurrentLevel(3);
    LoadWithField();
    Money& note = Grow();
    EXPECT_EQ(note.moneyValue, 8);
    note.CollectMoney();
    EXPECT_EQ(Wallet(), 8);
}

}  // namespace
