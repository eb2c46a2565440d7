/*
 * Steps BootWait with fixed frames and checks when it lets the boot go on for early, late and
 * absent readiness.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/services/BootWait.h"

namespace {

using Tavo::Corrin::Analytics::BootWait;

// One eighth is exact in binary, so the summed times carry no rounding error.
constexpr float kFrame = 0.125f;

// The second at which the boot goes on, with the client ready from `sdkReadyAt` and the ad
// manager from `adsReadyAt` (none: never).
double BootGoesOnAt(std::optional<double> sdkReadyAt, std::optional<double> adsReadyAt) {
    BootWait wait;
    for (int frame = 0; frame < 20000; ++frame) {
        const double now = frame * kFrame;
        if (wait.Advance(kFrame, sdkReadyAt && now >= *sdkReadyAt,
                         adsReadyAt && now >= *adsReadyAt)) {
            return now;
        }
    }
    return -1.0;
}

TEST(BootWaitTest, WaitsForTheClientThenTheAdManagerAndAtLeastTwoSecondsInAll) {
    // With the client ready at 1 and the ads at 3, one second of the minimum has run by 1, it
    // pauses until 3 and the other second ends at 4, so the boot goes on at 4.125.
    const struct {
        const char* name;
        std::optional<double> sdkReadyAt;
        std::optional<double> adsReadyAt;
        double goesOnAt;  // one frame after the last wait ends
    } cases[] = {
        {"both ready at once: the minimum 2 s", 0.0, 0.0, 2.125},
        {"client late: the minimum runs meanwhile", 5.0, 0.0, 5.125},
        {"ad manager late: the minimum stands still", 1.0, 3.0, 4.125},
        {"ad manager never ready: 3 s after the client", 1.0, std::nullopt, 5.125},
        {"client never ready: 999 s", std::nullopt, 0.0, 999.125},
        {"nothing ever ready: 999 s, then 3 s", std::nullopt, std::nullopt, 1002.125},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(BootGoesOnAt(c.sdkReadyAt, c.adsReadyAt), c.goesOnAt);
    }
}

TEST(BootWaitTest, GoesOnOnceOnly) {
    BootWait wait;
    int goOns = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // Both signals stay ready, so after the one true result further calls must return false.
        goOns += wait.Advance(kFrame, true, true) ? 1 : 0;
    }
    EXPECT_EQ(goOns, 1);
}

}  // namespace
