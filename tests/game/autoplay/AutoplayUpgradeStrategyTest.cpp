// When the autoplayer goes for the upgrade pad and which button it taps there.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/autoplay/AutoplayStrategy.h"
#include "game/autoplay/LevelView.h"

namespace {

using Main::Scripts::Autoplay::AutoplayStrategy;
using Main::Scripts::Autoplay::Gesture;
using Main::Scripts::Autoplay::LevelView;

constexpr glm::vec3 kPad{-3.0f, 0.0f, -10.0f};
constexpr glm::vec2 kCapacityButton{300.0f, 700.0f};
constexpr glm::vec2 kSpeedButton{800.0f, 700.0f};

struct Case {
    const char* what;
    int32_t wallet;
    int32_t capacityPrice;
    int32_t speedPrice;
    int32_t stillAsked;  // by the one closed place
    bool standingOnPad;
    bool panelOpen;
    Gesture::Kind kind;
    glm::vec2 tapAt;
};

LevelView ViewOf(const Case& c) {
    LevelView view;
    view.inLevel = true;
    view.started = true;
    view.player = c.standingOnPad ? kPad : glm::vec3(5.0f, 0.0f, 5.0f);
    view.capacity = 100;
    view.notesCarried = c.wallet / 2;
    view.wallet = c.wallet;
    view.upgradePad = kPad;
    view.upgradePanelOpen = c.panelOpen;
    view.upgrades = {{c.capacityPrice, kCapacityButton}, {c.speedPrice, kSpeedButton}};
    // Far from the player, and dearer than the wallet: no reason to go and pay it yet.
    view.closedPlaces.push_back(
        {.name = "Far", .point = {20.0f, 0.0f, 20.0f}, .moneyLeft = c.stillAsked});
    // A note still lies on a field, so carrying less than the place asks is not yet a reason
    // to go and pay.
    view.fieldNotes.push_back({glm::vec3(0.0f, 0.0f, 5.0f)});
    return view;
}

TEST(AutoplayUpgradeStrategyTest, BuysASkillOnlyWhileTheClosedPlacesAskSeveralTimesItsPrice) {
    const Case cases[] = {
        {"worth it, panel open: capacity first", 100, 60, 60, 2000, true, true, Gesture::Kind::Tap,
         kCapacityButton},
        {"capacity too dear: speed", 100, 150, 60, 2000, true, true, Gesture::Kind::Tap,
         kSpeedButton},
        {"worth it, on the pad: stand still",
         100,
         60,
         60,
         2000,
         true,
         false,
         Gesture::Kind::Lift,
         {}},
        {"worth it, away: walk to the pad",
         100,
         60,
         60,
         2000,
         false,
         false,
         Gesture::Kind::Steer,
         {}},
        // No note is left to collect: it walks off to pay what it carries instead.
        {"too little left to pay for: off to pay",
         100,
         60,
         60,
         200,
         true,
         true,
         Gesture::Kind::Steer,
         {}},
        {"wallet short of both: off to pay",
         50,
         60,
         60,
         2000,
         true,
         true,
         Gesture::Kind::Steer,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AutoplayStrategy strategy;
        const Gesture gesture = strategy.Decide(ViewOf(c), 1.0);
        EXPECT_EQ(gesture.kind, c.kind);
        if (c.kind == Gesture::Kind::Tap) {
            EXPECT_EQ(gesture.screen, c.tapAt);
        }
    }
}

TEST(AutoplayUpgradeStrategyTest, APadThatOpensNothingIsLeftAndTriedAgain) {
    const Case standing{"", 100, 60, 60, 2000, true, false, Gesture::Kind::Lift, {}};
    AutoplayStrategy strategy;
    EXPECT_EQ(strategy.Decide(ViewOf(standing), 1.0).kind, Gesture::Kind::Lift);
    EXPECT_EQ(strategy.Decide(ViewOf(standing), 3.0).kind, Gesture::Kind::Lift);
    EXPECT_EQ(strategy.Decide(ViewOf(standing), 4.0).kind, Gesture::Kind::Steer);
}

}  // namespace
