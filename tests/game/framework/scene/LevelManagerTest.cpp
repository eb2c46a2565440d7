/*
 * Checks how LevelManager moves the stored level numbers, notifies its subscribers and reports
 * analytics when a level starts, fails, completes or an unlock happens. The prefs, the recorded
 * calls and the playing flag are static, so the fixture resets them before each test and closes
 * the prefs afterwards. Its subscriptions write into one list, which lets a test check the order
 * of the notifications.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/scene/LevelManager.h"
#include "game/services/AnalyticsManager.h"

namespace {

using engine::Prefs;
using Main::Scripts::PlayerPrefKeys;
using Tavo::Corrin::Analytics::AnalyticsManager;
using Tavo::Corrin::SceneManagement::LevelManager;
using Call = AnalyticsManager::RecordedCall;

class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::OpenInMemory();
        AnalyticsManager::ClearRecordedCalls();
        LevelManager::IsLevelPlaying = false;
    }
    void TearDown() override { Prefs::Close(); }

    // Declared before the subscriptions whose callbacks fill it, so it is constructed before them
    // and destroyed after them.
    std::vector<std::string> raised;
    engine::Subscription start =
        LevelManager::LevelStart.Subscribe([this] { raised.push_back("start"); });
    engine::Subscription complete = LevelManager::LevelComplete.Subscribe([this] {
        raised.push_back("complete at level " + std::to_string(PlayerPrefKeys::CurrentLevel()));
    });
    engine::Subscription fail =
        LevelManager::LevelFail.Subscribe([this] { raised.push_back("fail"); });
};

// The furthest level takes the new current level when the completed one is at or past it: 6 with 4
// reached gives 7, not 5. Completing 2 with 5 reached leaves 5 alone.
TEST_F(LevelManagerTest, CompletionMovesTheLevelOnAndTheFurthestLevelOnlyFromTheFront) {
    const struct {
        int32_t current;
        int32_t reached;
        int32_t nextCurrent;
        int32_t nextReached;
    } cases[] = {
        {3, 3, 4, 4},
        {2, 5, 3, 5},  // a level replayed from the level list
        {1, 1, 2, 2},
        {6, 4, 7, 7},
    };
    for (const auto& c : cases) {
        PlayerPrefKeys::SetCurrentLevel(c.current);
        PlayerPrefKeys::SetReachedLevel(c.reached);
        LevelManager::InitLevelComplete();
        EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), c.nextCurrent) << c.current << "/" << c.reached;
        EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), c.nextReached) << c.current << "/" << c.reached;
    }
}

TEST_F(LevelManagerTest, ANewPlayersFirstCompletionOpensLevelTwo) {
    // Nothing is stored beforehand, so the result of 2 shows that an absent current level counts
    // as 1. The raw reads use 0 as fallback, so a key that was not written fails the check.
    LevelManager::InitLevelComplete();
    EXPECT_EQ(Prefs::GetInt("CurrentLevel", 0), 2);
    EXPECT_EQ(Prefs::GetInt("ReachedLevel", 0), 2);
}

TEST_F(LevelManagerTest, TheLifecycleNotifiesReportsAndTracksPlay) {
    PlayerPrefKeys::SetCurrentLevel(2);
    PlayerPrefKeys::SetReachedLevel(5);

    LevelManager::StartLevel();
    EXPECT_TRUE(LevelManager::IsLevelPlaying);
    LevelManager::InitLevelFail(40);
    EXPECT_FALSE(LevelManager::IsLevelPlaying);
    LevelManager::StartLevel();
    LevelManager::InitLevelComplete();
    EXPECT_FALSE(LevelManager::IsLevelPlaying);

    // The grounds hear of the completion while the level numbers are still the old ones.
    EXPECT_EQ(raised, (std::vector<std::string>{"start", "fail", "start", "complete at level 2"}));
    // Start and fail report the furthest level, 5, while completion reports the level just played,
    // 2. The 40 given to InitLevelFail arrives as the third field.
    EXPECT_EQ(AnalyticsManager::RecordedCalls(), (std::vector<Call>{
                                                     {"LogLevelStartEvent", 5, std::nullopt},
                                                     {"LogLevelFailEvent", 5, 40},
                                                     {"LogLevelStartEvent", 5, std::nullopt},
                                                     {"LogLevelCompleteEvent", 2, std::nullopt},
                                                 }));
}

TEST_F(LevelManagerTest, AnUnlockIsCountedThenReported) {
    LevelManager::InitUnlocked();
    LevelManager::InitUnlocked();
    EXPECT_EQ(PlayerPrefKeys::TotalUnlockedCount(), 2);
    EXPECT_EQ(AnalyticsManager::RecordedCalls().size(), 2u);
    EXPECT_EQ(AnalyticsManager::RecordedCalls().back().operation, "LogUnlockedEvent");
}

}  // namespace
