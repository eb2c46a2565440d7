/*
 * Payments go straight into a place's Spend, with no player standing on a point, so each check
 * sees the effect of one call. The fixture loads a level holding a single place and counts how
 * often its two events are raised. Tests then pay, or write Spent directly to start from a chosen
 * amount, and read back the return value, the counters, the bar, the labels and the canvases.
 * Frames are only run where the effect needs time to show, as with the shrinking display.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "unlock/UnlockScene.h"

namespace {

using test::Ask;
using test::Place;
using test::RequirementType;

class UnlockableTest : public test::UnlockScene {
protected:
    // One place with these requirements, counting its two events.
    Place& LoadPlace(std::vector<test::Requirement> requirements) {
        // The list is captured by reference and moved from, so this relies on the callback running
        // once, before LoadLevel returns; the next line already reads the place it built.
        LoadLevel([this, &requirements] { AddPlace("Field", std::move(requirements)); });
        Place& place = built.front();
        unlocks_ = place.unlockable->OnUnlock.Subscribe([this] { ++unlocks; });
        throws_ = place.unlockable->OnMoneyThrowed.Subscribe([this] { ++throws; });
        return place;
    }

    int unlocks = 0;
    int throws = 0;

private:
    // Held as members so that counting goes on after LoadPlace returns. A second LoadPlace in one
    // test replaces both but leaves the counters as they are.
    engine::Subscription unlocks_;
    engine::Subscription throws_;
};

TEST_F(UnlockableTest, TenPaymentsOfTenOpenAPlaceAskingAHundredOnce) {
    Place& place = LoadPlace({Ask(RequirementType::Money, 100)});
    // Nine payments bring Spent to 90 and the bar to 0.9; the tenth is kept out of the loop
    // because it is the one that returns true.
    for (int i = 1; i < 10; ++i) {
        EXPECT_FALSE(place.unlockable->Spend(RequirementType::Money, 10)) << i;
        EXPECT_FLOAT_EQ(place.bars[0]->fill, static_cast<float>(i) / 10.0f);
    }
    // OnMoneyThrowed marks a completed requirement, not a payment: still 0 after nine notes, 1
    // after the tenth.
    EXPECT_EQ(throws, 0);
    EXPECT_TRUE(place.unlockable->Spend(RequirementType::Money, 10));
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(place.unlockable->requirements[0].met);
    EXPECT_TRUE(place.unlockable->isUnlocked);
    EXPECT_FLOAT_EQ(place.bars[0]->fill, 1.0f);

    // Paid places stay paid: nothing is raised or counted again.
    EXPECT_TRUE(place.unlockable->Spend(RequirementType::Money, 10));
    EXPECT_EQ(place.unlockable->requirements[0].Spent, 100);
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(unlocks, 1);
}

TEST_F(UnlockableTest, AnOverpaymentIsDropped) {
    Place& place = LoadPlace({Ask(RequirementType::Money, 100)});
    // 90 + 15 would be 105; Spent must stop at the price of 100.
    place.unlockable->requirements[0].Spent = 90;
    EXPECT_TRUE(place.unlockable->Spend(RequirementType::Money, 15));
    EXPECT_EQ(place.unlockable->requirements[0].Spent, 100);
}

TEST_F(UnlockableTest, TheLastNoteOfThePriciestPlaceOpensItInsteadOfWrappingRound) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    constexpr int32_t kNote = 1 << 30;
    Place& place = LoadPlace({Ask(RequirementType::Money, kTop)});
    EXPECT_FALSE(place.unlockable->Spend(RequirementType::Money, kNote));
    // One unit short of the price, a note of 1073741824 would bring the sum to 3221225470, beyond
    // int32_t. The payment has to be capped without forming that sum in 32 bits, or Spent could
    // turn negative and the place stay shut.
    place.unlockable->requirements[0].Spent = kTop - 1;
    EXPECT_TRUE(place.unlockable->Spend(RequirementType::Money, kNote));
    EXPECT_EQ(place.unlockable->requirements[0].Spent, kTop);
    EXPECT_EQ(unlocks, 1);
}

TEST_F(UnlockableTest, TheUnlockIsRaisedBeforeThePlaceReadsAsUnlocked) {
    Place& place = LoadPlace({Ask(RequirementType::Money, 10)});
    // Starts as true so that the test also fails if the event is never raised.
    bool unlockedDuringEvent = true;
    auto probe = place.unlockable->OnUnlock.Subscribe(
        [&] { unlockedDuringEvent = place.unlockable->isUnlocked; });
    place.unlockable->Spend(RequirementType::Money, 10);
    EXPECT_FALSE(unlockedDuringEvent);
    EXPECT_TRUE(place.unlockable->isUnlocked);
}

TEST_F(UnlockableTest, MoneyThenPetrolOpensOnlyOnceBothArePaid) {
    Place& place = LoadPlace({Ask(RequirementType::Money, 20), Ask(RequirementType::Petrol, 10)});
    // The money is complete here, yet Spend returns false: its result speaks for the whole place,
    // and the petrol is still owed.
    EXPECT_FALSE(place.unlockable->Spend(RequirementType::Money, 20));
    EXPECT_EQ(throws, 1);
    EXPECT_EQ(unlocks, 0);
    EXPECT_TRUE(place.fieldTrigger->activeSelf());
    // The display moves on to what is still owed: the petrol.
    EXPECT_EQ(place.unlockable->currentRequirement, &place.unlockable->requirements[1]);
    EXPECT_FALSE(place.moneyCanvas->activeSelf());
    EXPECT_TRUE(place.petrolCanvas->activeSelf());
    EXPECT_EQ(place.labels[1]->text, "0/10");

    EXPECT_FALSE(place.unlockable->Spend(RequirementType::Petrol, 3));
    EXPECT_EQ(place.labels[1]->text, "3/10");
    EXPECT_TRUE(place.petrolCanvas->activeSelf());
    EXPECT_FALSE(place.moneyCanvas->activeSelf());

    EXPECT_TRUE(place.unlockable->Spend(RequirementType::Petrol, 7));
    EXPECT_EQ(unlocks, 1);
    // One for each completed requirement, the money and then the petrol.
    EXPECT_EQ(throws, 2);
}

TEST_F(UnlockableTest, AVideoRequirementCompletesWithoutOpeningThePlace) {
    Place& place = LoadPlace({Ask(RequirementType::Ad, 2)});
    EXPECT_FALSE(place.unlockable->Spend(RequirementType::Ad, 1));
    // True means that everything asked is met, not that the place is open: with a video, opening
    // takes a separate call to Unlock.
    EXPECT_TRUE(place.unlockable->Spend(RequirementType::Ad, 1));
    EXPECT_EQ(unlocks, 0);
    EXPECT_FALSE(place.unlockable->isUnlocked);
    place.unlockable->Unlock();
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(place.unlockable->isUnlocked);
}

TEST_F(UnlockableTest, PayingForSomethingThePlaceDoesNotAskForChangesNothing) {
    Place& place = LoadPlace({Ask(RequirementType::Money, 100)});
    EXPECT_FALSE(place.unlockable->Spend(RequirementType::Petrol, 5));
    EXPECT_EQ(place.unlockable->currentRequirement, nullptr);
    EXPECT_EQ(place.unlockable->requirements[0].Spent, 0);
}

TEST_F(UnlockableTest, LabelsShowWhatIsLeft) {
    struct Case {
        test::Requirement requirement;
        int32_t spent;
        std::string label;
    };
    // Money shows the remainder, 100 - 40 giving "$60 " with its trailing space, while petrol
    // counts up as paid/asked.
    const std::vector<Case> cases = {
        {Ask(RequirementType::Money, 1500), 0, "$1.5K"},
        {Ask(RequirementType::Money, 100), 40, "$60 "},
        {Ask(RequirementType::Petrol, 10), 3, "3/10"},
    };
    for (const Case& c : cases) {
        Place& place = LoadPlace({c.requirement});
        place.unlockable->requirements[0].Spent = c.spent;
        // Writing Spent directly does not go through Spend, so the label has to be refreshed by
        // hand.
        place.unlockable->SetAmounts();
        EXPECT_EQ(place.labels[0]->text, c.label);
    }
}

TEST_F(UnlockableTest, AVideoPlaceShowsOnlyItsBar) {
    Place& place = LoadPlace({Ask(RequirementType::Ad, 20)});
    // A marker text: any write to the label during the payment would replace it. The bar moves to
    // 5/20 = 0.25.
    place.labels[0]->text = "untouched";
    place.unlockable->Spend(RequirementType::Ad, 5);
    EXPECT_EQ(place.labels[0]->text, "untouched");
    EXPECT_FLOAT_EQ(place.bars[0]->fill, 0.25f);
}

TEST_F(UnlockableTest, ARequirementOfNothingLeavesItsBarAndSaysSo) {
    engine::LogCapture log;
    Place& place = LoadPlace({Ask(RequirementType::Money, 0)});
    // Half full is neither an empty nor a complete bar, so a reset or a fill would both show up.
    place.bars[0]->fill = 0.5f;
    place.unlockable->SetFillBarValue();
    EXPECT_FLOAT_EQ(place.bars[0]->fill, 0.5f);
    EXPECT_TRUE(log.Contains("Zero Divide Unlockable"));
}

TEST_F(UnlockableTest, TheUnlockLetsTheNextPointServeThePlayerAndShrinksTheDisplay) {
    Place& place = LoadPlace({Ask(RequirementType::Money, 10)});
    // Set by hand because nobody has stepped on the point; otherwise the check after Unlock could
    // pass without Unlock clearing anything.
    player->playerTriggerController->SetIsTriggered(true);
    place.unlockable->Unlock();
    EXPECT_FALSE(PlayerTriggered());
    engine::SceneObject& display = place.labels[0]->transform().parent()->sceneObject();
    // The player is released within the Unlock call itself, but the display needs some frames to
    // shrink before it is switched off.
    Frames(10);
    EXPECT_FALSE(display.activeSelf());
    EXPECT_FALSE(place.point->sceneObject().activeSelf()) << "the point hides itself";
}

}  // namespace
