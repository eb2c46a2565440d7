/*
 * Money changes are checked on both of their outputs, the balance kept in the preferences and the
 * update sent to subscribers. Each test starts with an empty in-memory store, and the fixture's
 * subscription records every update as a pair of balance and direction.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/framework/save/GameEconomy.h"

namespace {

using engine::Prefs;
using Tavo::Corrin::GameEconomy;

class GameEconomyTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::OpenInMemory(); }
    void TearDown() override { Prefs::Close(); }

    std::vector<std::pair<int32_t, bool>> updates;
    // Declared after updates, so it is destroyed first and the callback cannot outlive the vector
    // it fills.
    engine::Subscription listening = GameEconomy::OnPlayerMoneyUpdate.Subscribe(
        [this](int32_t balance, bool rose) { updates.emplace_back(balance, rose); });
};

TEST_F(GameEconomyTest, AdjustingStoresTheNewBalanceAndTellsWhetherItRose) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const struct {
        int32_t stored;
        int32_t amount;
        int32_t balance;
        bool rose;
    } cases[] = {
        {0, 40, 40, true},      {200, 50, 250, true},         {200, -50, 150, false},
        {200, 0, 200, false},   {200, -500, 0, false},         // never below 0
        {0, -1, 0, false},      {kMax - 10, 100, kMax, true},  // held at the top rather than
                                                               // wrapped round
        {kMax, 1, kMax, false},
    };
    for (const auto& c : cases) {
        // Writing the key directly sets the start balance without going through the code under
        // test.
        Prefs::SetInt("PlayerMoney", c.stored);
        updates.clear();
        GameEconomy::AdjustPlayerMoney(c.amount);
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(Prefs::GetInt("PlayerMoney", -1), c.balance) << c.stored << " + " << c.amount;
        EXPECT_EQ(GameEconomy::PlayerMoney(), c.balance);
        // One update is expected per call, even when the balance stays the same.
        EXPECT_EQ(updates, (std::vector<std::pair<int32_t, bool>>{{c.balance, c.rose}}))
            << c.stored << " + " << c.amount;
    }
}

TEST_F(GameEconomyTest, ANewWalletIsEmptyAndAResetOneHasNoKey) {
    EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
    GameEconomy::AdjustPlayerMoney(300);
    GameEconomy::ResetPlayerMoney();
    EXPECT_FALSE(Prefs::HasKey("PlayerMoney"));
    EXPECT_EQ(GameEconomy::PlayerMoney(), 0);
}

TEST_F(GameEconomyTest, WorksWithoutListeners) {
    listening.Reset();
    GameEconomy::AdjustPlayerMoney(5);
    EXPECT_EQ(GameEconomy::PlayerMoney(), 5);
    EXPECT_TRUE(updates.empty());
}

}  // namespace
