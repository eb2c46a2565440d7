/*
 * Runs the first level under the autoplayer while a subscriber turns failed game videos into
 * finished ones, then compares the recorded gift box events.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/InputSystem.h"
#include "game/autoplay/AutoplayInput.h"
#include "game/scenes/RunProgress.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/services/RwManager.h"
#include "level/LevelRun.h"

namespace {

using Main::Scripts::ParametricAnalyticsManager;
using Main::Scripts::RwManager;

// Scans the whole record for exact name matches, so the result covers what was recorded since the
// last clear.
int Count(const std::string& name) {
    int count = 0;
    for (const auto& event : ParametricAnalyticsManager::RecordedEvents()) {
        count += event.name == name ? 1 : 0;
    }
    return count;
}

// The first level played by the autoplayer with an ad gateway whose reward screen videos are
// watched to the end: each time a game's video is asked for, it reports the video finished.
TEST(AutoplayGiftBoxTest, OpensTheBoxesItPassesClaimsEveryPrizeAndStillCompletesTheLevel) {
    // The record is static and would otherwise carry events of earlier tests into the counts.
    ParametricAnalyticsManager::ClearRecordedEvents();
    test::LevelRun run;
    engine::SceneObject& services = run.world().CreateObject("RwManager");
    auto& ads = services.AddComponent<RwManager>();
    // Must come before the load: the handler below holds a reference to this manager.
    run.world().KeepAcrossScenes(services);
    const auto watched = ads.OnRewardedAdResultCallback.Subscribe(
        [&ads](RwManager::RwCallback result, const std::string& reward) {
            // "WorldGame" passes, "Helper" stays failed. The Finished raised here does not match
            // again, so the handler cannot loop.
            if (result == RwManager::RwCallback::Failed && reward.ends_with("Game")) {
                ads.OnRewardedAdResultCallback.Raise(RwManager::RwCallback::Finished, reward);
            }
        });
    auto& progress = run.world().System<Main::Scripts::RunProgress>();
    run.world().System<engine::InputSystem>().SetSource(
        std::make_unique<Main::Scripts::Autoplay::AutoplayInput>(run.world()));
    run.Load();
    ASSERT_TRUE(run.RunUntil([&] { return (progress.levelsCompleted() > 0); }, 900.0));

    // At least two, so that the equality below cannot hold as zero against zero.
    EXPECT_GE(Count("opened_giftBox"), 2);
    EXPECT_EQ(Count("claimed_giftBox"), Count("opened_giftBox"));
}

}  // namespace
