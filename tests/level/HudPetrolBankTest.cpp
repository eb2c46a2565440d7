/*
 * Drives the first level through its playing screen: the starting tap, the money counter, the
 * pick-up of a petrol can and the bank panel. Each test builds its own run, and those that need
 * money or bank credit write it to the saved state before Load, which builds the level from it.
 * Walking and tapping then go through the same input as a player's, and the results are read back
 * from the scene objects, the singletons and the saved values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "game/bank/Bank.h"
#include "game/bank/BankTrigger.h"
#include "game/bank/BankUI.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/scene/LevelManager.h"
#include "game/levels/UIManager.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/StackMoney.h"
#include "game/money/UnlockableFieldController.h"
#include "game/petrol/PetrolAppearAnimation.h"
#include "game/petrol/PetrolManager.h"
#include "game/petrol/PetrolUI.h"
#include "game/player/Player.h"
#include "game/player/PlayerTriggerController.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/InGameUI.h"
#include "game/ui/buttons/BetterButton.h"
#include "game/unlock/UnlockTrigger.h"
#include "level/LevelRun.h"

namespace {

using Main::Scripts::PlayerPrefKeys;
using Tavo::Corrin::UI::InGame::InGameUI;

// Goes through the UIManager singleton, so a run must have loaded its scene first.
InGameUI& Hud() {
    return *Tavo::Corrin::UI::UIManager::Instance()->InGameUI;
}

TEST(LevelHudTest, TheFirstTapStartsTheLevelOnceAndEveryOpenFieldPlacesANoteAtOnce) {
    test::LevelRun run;
    run.Load();
    run.Frames(1);
    const InGameUI& hud = Hud();
    ASSERT_FALSE(hud.isStarted);
    ASSERT_TRUE(hud.tapToStartEventTrigger->sceneObject().activeInHierarchy());
    // Counted before the touch, so the check below sees just the note that the start itself
    // places.
    const size_t before = run.spawner("Field1")._createdObjects.size();

    // Press and release are followed by a single frame: the level has to start within it, and a
    // longer wait would give the field time to grow further notes.
    run.script().PointerDown(test::LevelRun::kScreenCentre).PointerUp();
    run.Frames(1);
    EXPECT_TRUE(hud.isStarted);
    EXPECT_TRUE(Tavo::Corrin::SceneManagement::LevelManager::IsLevelPlaying);
    EXPECT_FALSE(hud.tapToStartEventTrigger->sceneObject().activeInHierarchy());
    EXPECT_EQ(run.spawner("Field1")._createdObjects.size(), before + 1);
    EXPECT_FALSE(run.ground("Field2")._unlockableFieldController->spawnPoint->isActiveAndEnabled())
        << "a closed field grows nothing";
}

TEST(LevelHudTest, TheMoneyCounterShowsTheWalletAsNotesArePickedUp) {
    test::LevelRun run;
    run.Load();
    run.Tap();
    // Gives the open field time to grow notes, as the player starts with none to show.
    run.Seconds(3.0);
    const glm::vec3 centre = run.ground("Field1").transform().position();
    ASSERT_TRUE(run.WalkTo(centre + glm::vec3(0.0f, 0.0f, 1.6f)));
    ASSERT_GT(test::LevelRun::wallet(), 0);
    const auto& counter = *Tavo::Corrin::UI::UIManager::Instance()->CurrencyUI;
    // Compared with the wallet instead of a fixed sum, since how many notes the walk picks up
    // depends on where they lie.
    EXPECT_EQ(counter.moneyText->text, "$" + std::to_string(test::LevelRun::wallet()));
}

TEST(LevelPetrolTest, AnOpenedFieldsCanIsPickedUpByWalkingIntoItAndCountsOnce) {
    test::LevelRun run;
    // Enough to pay for Field2 in one stand: its price of 20 is ten notes of 2.
    engine::Prefs::SetInt("PlayerMoney", 20);
    run.Load();
    run.Tap();
    ASSERT_TRUE(run.WalkTo(run.unlockPoint("Field2").transform().position()));
    ASSERT_TRUE(run.RunUntil([&] { return run.ground("Field2").IsOpened(); }, 3.0));
    const int32_t id = run.ground("Field2").id;
    auto& can = *run.ground("Field2")._unlockableFieldController->petrolAppearAnimation;
    run.Seconds(1.5);  // the can drops in and opens its pick-up area

    ASSERT_TRUE(run.WalkTo(can.transform().position(), 0.2f));
    run.Frames(2);
    const auto& petrol = *Main::Scripts::PetrolManager::Instance();
    // The total and its saved value change on contact, within two frames; the can's disappearance
    // and the counter on screen are checked after two more seconds.
    EXPECT_EQ(petrol.totalPetrol, 1);
    EXPECT_EQ(PlayerPrefKeys::GetPetrol(), 1);
    EXPECT_EQ(PlayerPrefKeys::GetPetrolAppeared(id), 0);
    run.Seconds(2.0);
    EXPECT_FALSE(can.sceneObject().activeInHierarchy());
    EXPECT_EQ(Hud().petrolUI->fieldText->text, "1");
    // Walking back over the spot finds nothing more.
    ASSERT_TRUE(run.WalkTo(can.transform().position(), 0.2f));
    EXPECT_EQ(petrol.totalPetrol, 1);
}

// The bank's entry area in front of its door.
glm::vec3 BankEntry(test::LevelRun& run) {
    // Found by type in the loaded scene, so it can be called after Load and not before.
    return run.world().FindObjectOfType<Main::Scripts::BankTrigger>()->transform().position();
}

TEST(LevelBankTest, TheBankPanelWithdrawsWhatFitsOnTheStackAndClosesAgain) {
    test::LevelRun run;
    engine::Prefs::SetInt("bankCredit", 50);
    run.Load();
    run.Tap();
    ASSERT_TRUE(run.WalkTo(BankEntry(run), 0.3f));
    const InGameUI& hud = Hud();
    ASSERT_TRUE(hud.bankUI->sceneObject().activeInHierarchy()) << "the panel opens on entry";
    const auto& contacts = *run.player().playerTriggerController;
    EXPECT_FALSE(contacts.canTrigger) << "contacts rest while a screen is open";

    run.TapOn(hud.bankUI->withdrawButton->transform());
    // Notes are worth 2 at this level, so a credit of 50 becomes 25 notes. The stack has room for
    // them all, which leaves the bank at 0 both in memory and in the saved state.
    EXPECT_EQ(run.stack().currentObjCount, 25);
    EXPECT_EQ(test::LevelRun::wallet(), 50);
    EXPECT_EQ(Main::Scripts::Bank::moneyCount, 0);
    EXPECT_EQ(PlayerPrefKeys::GetBankCredit(), 0);
    EXPECT_FALSE(hud.bankUI->sceneObject().activeInHierarchy()) << "a withdrawal closes it";
    // Closing the panel sets this flag, while canTrigger itself waits for the next touch.
    EXPECT_TRUE(contacts.canTriggerClickable) << "contacts come back at the next touch";
}

// This run creates no RwManager, so the tap on the interest button has no video to show. After a
// second the 50 are still in the bank, the stack is empty and the panel stays open for another
// choice.
TEST(LevelBankTest, TakingEverythingNeedsAVideoSoWithoutAnAdManagerNothingMoves) {
    test::LevelRun run;
    engine::Prefs::SetInt("bankCredit", 50);
    run.Load();
    run.Tap();
    ASSERT_TRUE(run.WalkTo(BankEntry(run), 0.3f));
    const InGameUI& hud = Hud();
    ASSERT_TRUE(hud.bankUI->sceneObject().activeInHierarchy());

    run.TapOn(hud.bankUI->interestButton->transform());
    run.Seconds(1.0);
    EXPECT_EQ(run.stack().currentObjCount, 0);
    EXPECT_EQ(Main::Scripts::Bank::moneyCount, 50);
    EXPECT_TRUE(hud.bankUI->sceneObject().activeInHierarchy());
}

}  // namespace
