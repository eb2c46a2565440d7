/*
 * The saved-progress accessors are held to their exact key strings, defaults and log lines,
 * because a changed key would cut players off from values they have already stored. Reads are
 * tried on an empty store, writes are inspected as raw entries, and a few round trips show that
 * readers and writers build the same keys. Each test opens a fresh in-memory store and closes it
 * afterwards, so nothing carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/save/PlayerPrefKeys.h"

namespace {

using engine::Prefs;
using Main::Scripts::PlayerPrefKeys;

class PlayerPrefKeysTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::OpenInMemory(); }
    void TearDown() override { Prefs::Close(); }
};

TEST_F(PlayerPrefKeysTest, AFreshInstallReadsTheDefaults) {
    const struct {
        const char* what;
        // Wrapping each reader in a function without parameters lets readers with different
        // arguments share one table.
        std::function<int32_t()> read;
        int32_t expected;
    } cases[] = {
        {"CurrentLevel", [] { return PlayerPrefKeys::CurrentLevel(); }, 1},
        {"ReachedLevel", [] { return PlayerPrefKeys::ReachedLevel(); }, 1},
        {"CurrentLeague", [] { return PlayerPrefKeys::CurrentLeague(); }, 0},
        {"TotalUnlockedCount", [] { return PlayerPrefKeys::TotalUnlockedCount(); }, 0},
        {"isOpened", [] { return PlayerPrefKeys::GetGroundIsOpened(3); }, 0},
        {"isClaimed", [] { return PlayerPrefKeys::GetClaimedHelperIndex(3, 1); }, 0},
        {"remainMoney", [] { return PlayerPrefKeys::GetRemainMoneyOfGround(3); }, 0},
        {"IsGivenMoney", [] { return PlayerPrefKeys::GetIsGivenMoney(); }, 0},
        {"bankCredit", [] { return PlayerPrefKeys::GetBankCredit(); }, 0},
        {"capacity", [] { return PlayerPrefKeys::GetCapacity(); }, 0},
        {"petrol", [] { return PlayerPrefKeys::GetPetrol(); }, 0},
        {"petrolAppear_", [] { return PlayerPrefKeys::GetPetrolAppeared(3); }, 0},
        {"StatedAlreadyStarted", [] { return PlayerPrefKeys::GetStatedAlreadyStarted(); }, 0},
        {"ExpandMoney", [] { return PlayerPrefKeys::GetExpandAlreadyEventMoney(3); }, 0},
        {"ExpandField", [] { return PlayerPrefKeys::GetExpandAlreadyEventField(3); }, 0},
        {"firstHelper", [] { return PlayerPrefKeys::GetClaimedFirstHelper(); }, 0},
        {"firstGiftbox", [] { return PlayerPrefKeys::GetClaimedFirstGiftbox(); }, 0},
        {"firstCapacity", [] { return PlayerPrefKeys::GetHighlightedCapacityButton(); }, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.read(), c.expected) << c.what;
    }
    // Reading a default must not store it, or a key would seem set after merely being looked at.
    EXPECT_TRUE(Prefs::Entries().empty());
}

TEST_F(PlayerPrefKeysTest, EveryWriterStoresItsExactKey) {
    // Indexed keys are the name with the number joined on: ground 12 and helper 2 give
    // "isClaimed12_2", and a negative ground -3 gives "remainMoney-3" with its sign as part of the
    // key.
    const struct {
        std::function<void()> write;
        std::string key;
        int32_t value;
    } cases[] = {
        {[] { PlayerPrefKeys::SetReachedLevel(4); }, "ReachedLevel", 4},
        {[] { PlayerPrefKeys::SetCurrentLevel(3); }, "CurrentLevel", 3},
        {[] { PlayerPrefKeys::SetCurrentLeague(2); }, "CurrentLeague", 2},
        {[] { PlayerPrefKeys::SetTotalUnlockedCount(9); }, "TotalUnlockedCount", 9},
        {[] { PlayerPrefKeys::SetOpenedGroundIndex(7, 1); }, "isOpened7", 1},
        {[] { PlayerPrefKeys::SetClaimedHelperIndex(12, 2, 1); }, "isClaimed12_2", 1},
        {[] { PlayerPrefKeys::SetRemainMoneyOfGround(-3, 150); }, "remainMoney-3", 150},
        {[] { PlayerPrefKeys::SetIsGivenMoney(0); }, "IsGivenMoney", 0},
        {[] { PlayerPrefKeys::SetBankCredit(880); }, "bankCredit", 880},
        {[] { PlayerPrefKeys::SetCapacity(5); }, "capacity", 5},
        {[] { PlayerPrefKeys::SetPetrol(6); }, "petrol", 6},
        {[] { PlayerPrefKeys::SetPetrolAppeared(1, 20); }, "petrolAppear_20", 1},
        {[] { PlayerPrefKeys::SetStatedAlreadyStarted(); }, "StatedAlreadyStarted", 1},
        {[] { PlayerPrefKeys::SetExpandAlreadyEventMoney(0); }, "ExpandAlreadyEvent_Money_0", 1},
        {[] { PlayerPrefKeys::SetExpandAlreadyEventField(31); }, "ExpandAlreadyEvent_Field_31", 1},
        {[] { PlayerPrefKeys::SetClaimedFirstHelper(1); }, "firstHelper", 1},
        {[] { PlayerPrefKeys::SetClaimedFirstPetrol(1); }, "firstGiftbox", 1},
        {[] { PlayerPrefKeys::SetHighlightedCapacityButton(1); }, "firstCapacity", 1},
    };
    for (const auto& c : cases) {
        // Clearing the store for each case means that the single entry found afterwards is the one
        // this writer made.
        Prefs::DeleteAll();
        c.write();
        const std::vector<engine::PrefEntry> entries = Prefs::Entries();
        // This must stop the test on failure, since entries[0] below needs an entry to exist.
        ASSERT_EQ(entries.size(), 1u) << c.key;
        EXPECT_EQ(entries[0].key, c.key);
        // No case stores -99, so a missing key cannot pass for a stored value.
        EXPECT_EQ(Prefs::GetInt(c.key, -99), c.value) << c.key;
    }
}

TEST_F(PlayerPrefKeysTest, ReadersSeeWhatTheWritersStored) {
    PlayerPrefKeys::SetOpenedGroundIndex(10, 1);
    PlayerPrefKeys::SetRemainMoneyOfGround(10, 75);
    PlayerPrefKeys::SetPetrolAppeared(1, 4);
    // The arguments are ground, helper and value, so only helper 3 of ground 10 is claimed; helper
    // 2 of the same ground still reads 0 below.
    PlayerPrefKeys::SetClaimedHelperIndex(10, 3, 1);
    EXPECT_EQ(PlayerPrefKeys::GetGroundIsOpened(10), 1);
    // The neighbouring ground was never written and keeps its default, which shows that the index
    // really is part of the key.
    EXPECT_EQ(PlayerPrefKeys::GetGroundIsOpened(11), 0);
    EXPECT_EQ(PlayerPrefKeys::GetRemainMoneyOfGround(10), 75);
    EXPECT_EQ(PlayerPrefKeys::GetPetrolAppeared(4), 1);
    EXPECT_EQ(PlayerPrefKeys::GetClaimedHelperIndex(10, 3), 1);
    EXPECT_EQ(PlayerPrefKeys::GetClaimedHelperIndex(10, 2), 0);
}

TEST_F(PlayerPrefKeysTest, TheFirstPetrolFlagIsTheFirstGiftboxFlag) {
    // Both names share the key "firstGiftbox", so setting either flag sets the other; giving one
    // of them a new key would separate them.
    PlayerPrefKeys::SetClaimedFirstPetrol(1);
    EXPECT_EQ(PlayerPrefKeys::GetClaimedFirstGiftbox(), 1);
}

TEST_F(PlayerPrefKeysTest, LevelAndLeagueSettersLogTheValueBeforeStoringIt) {
    engine::LogCapture capture;
    PlayerPrefKeys::SetReachedLevel(5);
    PlayerPrefKeys::SetCurrentLevel(4);
    // A value of 0 is logged like any other, although it equals the default.
    PlayerPrefKeys::SetCurrentLeague(0);
    PlayerPrefKeys::SetTotalUnlockedCount(12);
    // The label ends in a space and the log facade adds one before the value.
    EXPECT_EQ(capture.Texts(), (std::vector<std::string>{
                                   "-----> ReachedLevel Set :  5",
                                   "-----> CurrentLevel Set :  4",
                                   "-----> CurrentLeague Set :  0",
                                   "-----> TotalUnlockedCount Set :  12",
                               }));
}

}  // namespace
