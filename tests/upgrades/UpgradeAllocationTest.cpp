// Frames with the upgrade panel open and both power-up countdowns running take nothing from
// the heap once warmed up: every malloc-family call counts.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/diagnostics/HeapAllocations.h"
#include "support/TempDir.h"
#include "upgrades/UpgradeLevel.h"

namespace {

// Left across the pad's edge and back, a finger on the joystick: every step on the pad shuts
// the panel again.
int64_t CrossThePad(test::UpgradeLevel& level) {
    constexpr float kPush = 120.0f;
    level.run.script().PointerDown(test::LevelRun::kScreenCentre);
    int64_t allocations = 0;
    for (const float side : {-1.0f, 1.0f}) {
        level.run.script().PointerMove(test::LevelRun::kScreenCentre + glm::vec2(side * kPush, 0));
        level.run.Frames(1);
        const int64_t before = engine::HeapAllocations();
        level.run.Frames(20);
        allocations += engine::HeapAllocations() - before;
    }
    level.run.script().PointerUp();
    level.run.Frames(1);
    return allocations;
}

TEST(UpgradeAllocationTest, AnOpenPanelRunningCountdownsAndCrossingThePadTakeNoHeapMemory) {
    const test::TempDir data;
    test::UpgradeLevel level(500, data.Path());
    level.OpenStation(level.Find<test::UpgradeLevel::PlayerStation>());
    // The open field fills its grid meanwhile: the note pool stops growing.
    level.run.Seconds(60.0);
    level.FinishVideo(test::UpgradeLevel::HoverStation::HOVERREWARDID);
    level.FinishVideo(test::UpgradeLevel::MagnetStation::MAGNETREWARDID);
    level.run.Seconds(2.0);
    ASSERT_NEAR(test::UpgradeLevel::PanelScale(), 1.0f, 0.01f);

    const int64_t before = engine::HeapAllocations();
    level.run.Seconds(5.0);
    EXPECT_EQ(engine::HeapAllocations() - before, 0);

    // The first crossings grow the tween pool to the most they have alive at once.
    for (int lap = 0; lap < 8; ++lap) {
        (void)CrossThePad(level);
    }
    for (int lap = 0; lap < 3; ++lap) {
        EXPECT_EQ(CrossThePad(level), 0) << "lap " << lap;
    }
}

}  // namespace
