// The autoplayer on the first level buys skills at the upgrade pad, through the joystick and
// the panel's buttons, while they pay for themselves, and still completes the level.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "game/autoplay/AutoplayInput.h"
#include "game/scenes/RunProgress.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "level/LevelRun.h"

namespace {

using Main::Scripts::ParametricAnalyticsManager;

[[nodiscard]] int Events(const std::string& name) {
    int count = 0;
    for (const auto& event : ParametricAnalyticsManager::RecordedEvents()) {
        count += event.name == name ? 1 : 0;
    }
    return count;
}

TEST(AutoplayUpgradeTest, BuysBothSkillsAtThePadAndCompletesTheLevel) {
    ParametricAnalyticsManager::ClearRecordedEvents();
    test::LevelRun run;
    auto& progress = run.world().System<Main::Scripts::RunProgress>();
    run.world().System<engine::InputSystem>().SetSource(
        std::make_unique<Main::Scripts::Autoplay::AutoplayInput>(run.world()));
    run.Load();
    bool walletStayedWhole = true;
    ASSERT_TRUE(run.RunUntil(
        [&] {
            walletStayedWhole = walletStayedWhole && test::LevelRun::wallet() >= 0;
            return (progress.levelsCompleted() > 0);
        },
        900.0));
    EXPECT_TRUE(walletStayedWhole);
    EXPECT_GE(Events("player_capacity_upgrade"), 1);
    EXPECT_GE(Events("player_growthSpeed_upgrade"), 1);
}

}  // namespace
