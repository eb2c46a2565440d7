// A working helper's frames take nothing from the heap once the scene has warmed up: its
// walks, pick-ups, deliveries and the hand-over from one state to the next.
#include <gtest/gtest.h>

#include <cstdint>

#include "bench/support/HeapAllocations.h"
#include "helpers/HelperRun.h"
#include "support/TempDir.h"

namespace {

using test::HelperRun;

TEST(HelperAllocationTest, AWorkingHelpersTripsTakeNoHeapMemory) {
    const test::TempDir data;
    HelperRun run(data.Path());
    run.Start();
    Main::Scripts::HelperStateMachine& helper = run.helper(0);
    ASSERT_TRUE(run.Hire(helper));
    // Warm-up trips grow the pools (tweens, waits, routines) to what a trip has alive.
    ASSERT_TRUE(run.RunUntil([] { return Main::Scripts::Bank::moneyCount >= 300; }, 600.0));

    const int32_t banked = Main::Scripts::Bank::moneyCount;
    const int64_t before = bench::HeapAllocations();
    ASSERT_TRUE(
        run.RunUntil([&] { return Main::Scripts::Bank::moneyCount >= banked + 40; }, 120.0));
    EXPECT_EQ(bench::HeapAllocations() - before, 0);
}

}  // namespace
