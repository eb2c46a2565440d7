// The upgrade pads of the first level, played through the joystick and the panel's buttons:
// buying skills with carried money, the reward buttons, the ring that fills while the player
// stands still, and the hoverboard and magnet stations with their countdowns.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "game/framework/save/PlayerPrefKeys.h"
#include "game/framework/utils/ExtensionFunctions.h"
#include "game/money/GroundID.h"
#include "game/money/SpawnMoney.h"
#include "game/money/StackMoney.h"
#include "game/player/MagnetTrigger.h"
#include "game/player/MoneyTrigger.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerTriggerController.h"
#include "game/player/PlayerVehicleController.h"
#include "game/rewards/HoverTimerController.h"
#include "game/rewards/MagnetTimerController.h"
#include "game/upgrades/CapacityController.h"
#include "game/upgrades/HarvestSpeedController.h"
#include "game/upgrades/MoneyManager.h"
#include "game/upgrades/RewardCapacityController.h"
#include "support/TempDir.h"
#include "upgrades/UpgradeLevel.h"

namespace {

using Main::Scripts::UpgradeButton::ButtonBase;
using Main::Scripts::UpgradeButton::CapacityController;
using Main::Scripts::UpgradeButton::HarvestSpeedController;
using Main::Scripts::UpgradeButton::MoneyManager;
using Main::Scripts::UpgradeButton::RewardCapacityController;
using Reward::Skill::HoverTimerController;
using Reward::Skill::MagnetTimerController;
using test::UpgradeLevel;

// Money per note on the stack: the tests divide the wallet by this to get the number of notes
// carried.
constexpr int32_t kNoteValue = 2;
// Stack size gained per capacity level: level 1 holds 60 notes, level 2 holds 120, level 3 holds
// 180.
constexpr int32_t kNotesPerCapacityLevel = 60;

// Price of the step from `fromLevel` to the next level. It goes through the MoneyManager instance,
// so a level has to be loaded when it is called.
[[nodiscard]] int32_t Price(int32_t fromLevel) {
    return MoneyManager::Instance()->PriceFrom(fromLevel);
}

// An unset text reference reads as "(none)", so the comparison fails with a readable value instead
// of dereferencing null.
[[nodiscard]] std::string Text(const engine::Ref<engine::Text>& text) {
    return text ? text->text : "(none)";
}

// A skill bought with money. The button is looked up through a function because it exists only
// once a level has been loaded, while this table is built before any test runs.
struct MoneyButton {
    const char* name;
    const char* key;
    std::function<ButtonBase&(UpgradeLevel&)> find;
};

// The return types are written out because a deduced one would drop the reference and return a
// copy instead of the component in the scene.
const MoneyButton kMoneyButtons[] = {
    {"capacity", "CapacityLevel",
     [](UpgradeLevel& level) -> ButtonBase& { return level.Find<CapacityController>(); }},
    {"harvest speed", "HarvestSpeed",
     [](UpgradeLevel& level) -> ButtonBase& { return level.Find<HarvestSpeedController>(); }},
};

TEST(UpgradePadLevelTest, BuyingWithCarriedMoneyTakesThePriceAndTheLevelSurvivesARestart) {
    for (const MoneyButton& kind : kMoneyButtons) {
        SCOPED_TRACE(kind.name);
        // Each button gets its own directory, so the level bought with the first one is not
        // already stored when the second one starts.
        const test::TempDir data;
        constexpr int32_t kCarried = 1000;
        int32_t price = 0;
        {
            // The inner scope ends this level before the second one opens the same directory, so
            // what is checked afterwards has come through storage.
            UpgradeLevel level(kCarried, data.Path());
            level.OpenStation(level.Find<UpgradeLevel::PlayerStation>());
            ASSERT_NEAR(UpgradeLevel::PanelScale(), 1.0f, 0.01f);
            ButtonBase& button = kind.find(level);
            // Read while the level is loaded and kept outside the scope, as the wallet check after
            // the restart needs it too.
            price = Price(1);
            EXPECT_EQ(Text(button._levelText), "LVL 1 > 2");
            EXPECT_EQ(Text(button._moneyText),
                      Tavo::Corrin::ExtensionFunctions::FormatMoney(price));

            level.TapButton(button, "Level");
            EXPECT_EQ(test::LevelRun::wallet(), kCarried - price);
            // The notes on the player's back have to shrink along with the wallet: 1000 less the
            // price, at 2 per note.
            EXPECT_EQ(level.run.stack().currentObjCount, (kCarried - price) / kNoteValue);
            EXPECT_EQ(engine::Prefs::GetInt(kind.key, 1), 2);
            EXPECT_EQ(Text(button._levelText), "LVL 2 > 3");
            EXPECT_EQ(Text(button._moneyText),
                      Tavo::Corrin::ExtensionFunctions::FormatMoney(Price(2)));
            EXPECT_EQ(ButtonBase::GetMoney(button.buttonType()), Price(2));
        }
        // With 0 carried the fixture does not write PlayerMoney, so the wallet checked below is
        // the one the first run left behind.
        UpgradeLevel again(0, data.Path());
        EXPECT_EQ(engine::Prefs::GetInt(kind.key, 1), 2);
        EXPECT_EQ(test::LevelRun::wallet(), kCarried - price);
        // Only the bought skill is at level 2. The capacity run expects 120 notes and the plain
        // 0.5 seconds; the harvest speed run expects 60 notes and 0.5 x (1 - 0.4) = 0.3 seconds.
        const bool capacity = std::string(kind.key) == "CapacityLevel";
        EXPECT_EQ(again.run.stack().stackSize, kNotesPerCapacityLevel * (capacity ? 2 : 1));
        // The first field grows a note every half second, 40 percent sooner per speed level.
        EXPECT_NEAR(again.run.spawner("Field1").moneyInHowManySecond, capacity ? 0.5f : 0.3f,
                    1e-5f);
    }
}

TEST(UpgradePadLevelTest, CompletingTheLevelTakesBothSkillsBackToTheFirstLevel) {
    // The callback stores the levels before the scene loads, so the buttons and the stack start
    // from them instead of from level 1.
    UpgradeLevel level(0, {}, [] {
        engine::Prefs::SetInt("CapacityLevel", 3);
        engine::Prefs::SetInt("HarvestSpeed", 2);
    });
    level.OpenStation(level.Find<UpgradeLevel::PlayerStation>());
    auto& capacity = level.Find<CapacityController>();
    auto& speed = level.Find<HarvestSpeedController>();
    EXPECT_EQ(Text(capacity._levelText), "LVL 3 > 4");
    EXPECT_EQ(Text(speed._levelText), "LVL 2 > 3");
    EXPECT_EQ(level.run.stack().stackSize, 3 * kNotesPerCapacityLevel);

    Tavo::Corrin::UI::UIManager::Instance()->SuccessGame();
    Main::Scripts::UpgradeButton::UpgradeButtonManager::Instance()->ButtonSettings();
    // The fallback is 0, not the usual 1, so a missing key cannot pass for a skill that was set
    // back to level 1.
    EXPECT_EQ(engine::Prefs::GetInt("CapacityLevel", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("HarvestSpeed", 0), 1);
    EXPECT_EQ(Text(capacity._levelText), "LVL 1 > 2");
    EXPECT_EQ(Text(speed._levelText), "LVL 1 > 2");
}

TEST(UpgradePadLevelTest, TwoQuickTapsBuyTwiceOnlyWhenBothPricesCanBePaid) {
    struct Case {
        int32_t short_;  // money missing for the second purchase
        int32_t level;
    };
    // Exact money reaches level 3. A shortfall of 2, the value of a single note, must stop the
    // second purchase and leave level 2.
    for (const Case c : {Case{0, 3}, Case{2, 2}}) {
        SCOPED_TRACE(c.short_);
        // The prices are the table's: read them from a first run.
        int32_t both = 0;
        {
            // The prices can only be read inside a loaded level, and this one is gone again before
            // the level under test starts.
            UpgradeLevel probe(0);
            both = Price(1) + Price(2);
        }
        UpgradeLevel level(both - c.short_);
        level.OpenStation(level.Find<UpgradeLevel::PlayerStation>());
        auto& button = level.Find<CapacityController>();
        level.TapButton(button, "Level");
        level.TapButton(button, "Level");
        EXPECT_EQ(engine::Prefs::GetInt("CapacityLevel", 1), c.level);
        // Two purchases use up everything. One purchase leaves Price(1) + Price(2) - 2 - Price(1),
        // which is 2 short of the next price.
        EXPECT_EQ(test::LevelRun::wallet(), c.level == 3 ? 0 : Price(2) - c.short_);
        // Neither way is the next price within reach.
        EXPECT_TRUE(button._outPlay->activeSelf());
    }
}

TEST(UpgradePadLevelTest, TheRingFillsWhileStandingStillAndEmptiesOnTheJoystickOrLeaving) {
    UpgradeLevel level(0);
    auto& station = level.Find<UpgradeLevel::PlayerStation>();
    level.WalkOnto(station);
    // The ring takes a second to fill, so half a second gives about 0.5. The tolerance leaves room
    // for the frames around the player's stop.
    level.run.Seconds(0.5);
    EXPECT_NEAR(UpgradeLevel::Ring(station), 0.5f, 0.1f);
    EXPECT_EQ(UpgradeLevel::PanelScale(), 0.0f);

    // A drag half way through: the ring empties and the panel stays shut.
    level.NudgeJoystick();
    EXPECT_EQ(UpgradeLevel::Ring(station), 0.0f);
    level.ReleaseJoystick();
    // Had the ring kept its earlier half, another 0.6 seconds would have filled it and opened the
    // panel. Staying shut shows that the fill started again from zero.
    level.run.Seconds(0.6);
    EXPECT_EQ(UpgradeLevel::PanelScale(), 0.0f);

    // Standing still again for a whole second opens it, a finger resting on the screen
    // meanwhile without moving the joystick.
    level.run.script().PointerDown(test::LevelRun::kScreenCentre);
    // The pauses add up to 0.6 + 0.3 + 0.6 = 1.5 seconds: one to fill the ring and the rest for
    // the pop-up to grow. If touching the screen emptied the ring, at most 0.9 seconds would have
    // counted and it could not be full.
    level.run.Seconds(0.3);
    level.run.script().PointerUp();
    level.run.Seconds(0.6);
    EXPECT_EQ(UpgradeLevel::Ring(station), 1.0f);
    EXPECT_NEAR(UpgradeLevel::PanelScale(), 1.0f, 0.01f);

    // Walking off shuts it and empties the ring.
    ASSERT_TRUE(level.run.WalkTo(station.transform().position() + glm::vec3(0, 0, 4), 0.3f));
    // Leaves the pop-up time to shrink to exactly zero.
    level.run.Seconds(0.3);
    EXPECT_EQ(UpgradeLevel::Ring(station), 0.0f);
    EXPECT_EQ(UpgradeLevel::PanelScale(), 0.0f);
}

TEST(UpgradePadLevelTest, AVideoButtonRaisesItsSkillOnlyForAFinishedVideoOfItsOwn) {
    UpgradeLevel level(100);
    level.OpenStation(level.Find<UpgradeLevel::PlayerStation>());
    auto& button = level.Find<RewardCapacityController>();
    // No video is available here: the request fails at once and may be asked again.
    level.TapButton(button, "Gain");
    // The flag must be clear after a failed request, otherwise the button would still count as
    // waiting for an answer.
    EXPECT_FALSE(button.isRwCalled());
    EXPECT_EQ(engine::Prefs::GetInt("CapacityLevel", 1), 1);

    // Right reward type but a failed video. The two calls after it are the reverse, finished
    // videos with other reward types, so neither condition is enough without the other.
    level.ads->OnRewardedAdResultCallback.Raise(Main::Scripts::RwManager::RwCallback::Failed,
                                                RewardCapacityController::CAPACITYREWARDID);
    level.FinishVideo("harvestSpeed_reward_id_other");
    level.FinishVideo(UpgradeLevel::HoverStation::HOVERREWARDID);
    EXPECT_EQ(engine::Prefs::GetInt("CapacityLevel", 1), 1);

    level.FinishVideo(RewardCapacityController::CAPACITYREWARDID);
    EXPECT_EQ(engine::Prefs::GetInt("CapacityLevel", 1), 2);
    EXPECT_EQ(level.run.stack().stackSize, 2 * kNotesPerCapacityLevel);
    // The raise is paid for by the video, so the carried money stays as it was.
    EXPECT_EQ(test::LevelRun::wallet(), 100);
    // The money button's line follows at once.
    EXPECT_EQ(Text(level.Find<CapacityController>()._levelText), "LVL 2 > 3");
}

// One timed power-up as a player meets it: its pad, its countdown and whether it is on.
struct PowerUp {
    // The name labels failures through SCOPED_TRACE, as both power-ups run through the same test
    // bodies.
    const char* name;
    const char* rewardType;
    std::function<UpgradeLevel::Station&(UpgradeLevel&)> station;
    // Takes no level because the countdown is read from the timer's own instance, which still
    // requires a loaded level.
    std::function<std::string()> countdown;
    std::function<bool(UpgradeLevel&)> isOn;
};

const PowerUp kPowerUps[] = {
    {"hoverboard", UpgradeLevel::HoverStation::HOVERREWARDID,
     [](UpgradeLevel& level) -> UpgradeLevel::Station& {
         return level.Find<UpgradeLevel::HoverStation>();
     },
     [] { return Text(HoverTimerController::Instance()->_timerText); },
     [](UpgradeLevel& level) {
         return level.run.player().playerVehicleController->hoverboard->activeSelf();
     }},
    {"magnet", UpgradeLevel::MagnetStation::MAGNETREWARDID,
     [](UpgradeLevel& level) -> UpgradeLevel::Station& {
         return level.Find<UpgradeLevel::MagnetStation>();
     },
     [] { return Text(MagnetTimerController::Instance()->_timerText); },
     [](UpgradeLevel& level) {
         // The magnet swaps the two pick-up triggers, so both sides are checked: its own is active
         // and the ordinary money trigger is not.
         const auto& triggers = *level.run.player().playerTriggerController;
         return triggers.magnetTrigger->sceneObject().activeSelf() &&
                !triggers.moneyTrigger->sceneObject().activeSelf();
     }},
};

TEST(UpgradePadLevelTest, APowerUpRunsSixtySecondsOfPlayFrozenDuringAnAdThenEnds) {
    for (const PowerUp& powerUp : kPowerUps) {
        SCOPED_TRACE(powerUp.name);
        UpgradeLevel level(0);
        UpgradeLevel::Station& station = powerUp.station(level);
        std::vector<std::string> asked;
        // Records the type of every result, whatever its outcome, so the list shows how often the
        // pad asked and for which reward.
        auto answers = level.ads->OnRewardedAdResultCallback.Subscribe(
            [&asked](Main::Scripts::RwManager::RwCallback, const std::string& rewardType) {
                asked.push_back(rewardType);
            });
        level.OpenStation(station);
        // The pad asked once for its video; none was available, so the answer was Failed.
        EXPECT_EQ(asked, std::vector<std::string>{powerUp.rewardType});
        // Only its own finished video counts.
        level.FinishVideo(RewardCapacityController::CAPACITYREWARDID);
        EXPECT_FALSE(powerUp.isOn(level));
        // Taken before the reward starts, as the speed that must be back once the power-up has
        // ended.
        const float walking = Main::Scripts::PlayerMovement::PlayerSpeed;

        level.FinishVideo(powerUp.rewardType);
        // One frame lets the reward take effect and the countdown text be written; it still reads
        // the full 60.
        level.run.Frames(1);
        EXPECT_TRUE(powerUp.isOn(level));
        EXPECT_EQ(powerUp.countdown(), "60");

        level.run.Seconds(30.0);
        EXPECT_EQ(powerUp.countdown(), "30");
        // From here to OnAdsEnd the countdown stands still, so the 20 seconds that pass in between
        // must not be taken off it.
        level.ads->OnAdsShow.Raise();
        level.run.Seconds(20.0);
        EXPECT_EQ(powerUp.countdown(), "30");
        level.ads->OnAdsEnd.Raise();
        level.ads->OnAdsEnd.Raise();  // a second resume changes nothing
        // Play time is now 30 + 29.5 = 59.5 seconds, just short of the end; the extra second below
        // takes it to 60.5. Counting the 20 seconds of the ad would have ended it long before.
        level.run.Seconds(29.5);
        EXPECT_TRUE(powerUp.isOn(level));
        level.run.Seconds(1.0);
        EXPECT_EQ(powerUp.countdown(), "0");
        EXPECT_FALSE(powerUp.isOn(level));
        EXPECT_EQ(Main::Scripts::PlayerMovement::PlayerSpeed, walking);
    }
}

TEST(UpgradePadLevelTest, ASecondVideoWhileRunningKeepsThePowerUpOnAndStartsFromFull) {
    for (const PowerUp& powerUp : kPowerUps) {
        SCOPED_TRACE(powerUp.name);
        UpgradeLevel level(0);
        const float walking = Main::Scripts::PlayerMovement::PlayerSpeed;
        // Raises the result without visiting the pad: the finished video alone starts the
        // power-up.
        level.FinishVideo(powerUp.rewardType);
        level.run.Seconds(40.0);
        level.FinishVideo(powerUp.rewardType);
        level.run.Frames(1);
        EXPECT_TRUE(powerUp.isOn(level));
        EXPECT_EQ(powerUp.countdown(), "60");
        // The first run had about 20 seconds left. Still being on after 59 shows that its old end
        // no longer applies, and ending by 60.5 shows that the remainder was not added to the new
        // 60.
        level.run.Seconds(59.0);
        EXPECT_TRUE(powerUp.isOn(level));
        level.run.Seconds(1.5);
        EXPECT_FALSE(powerUp.isOn(level));
        // Starting twice must not lose the walking speed, for instance by taking an already
        // changed speed as the one to return to.
        EXPECT_EQ(Main::Scripts::PlayerMovement::PlayerSpeed, walking);
    }
}

TEST(UpgradePadLevelTest, TheBothCountdownsRunSideBySideWithTheirOwnBadges) {
    UpgradeLevel level(0);
    level.FinishVideo(UpgradeLevel::HoverStation::HOVERREWARDID);
    // The head start keeps the two countdowns apart, so a shared timer or text would show up as
    // equal numbers: 60 - 20 = 40 against a fresh 60.
    level.run.Seconds(20.0);
    level.FinishVideo(UpgradeLevel::MagnetStation::MAGNETREWARDID);
    level.run.Frames(1);
    EXPECT_EQ(Text(HoverTimerController::Instance()->_timerText), "40");
    EXPECT_EQ(Text(MagnetTimerController::Instance()->_timerText), "60");
    // The hoverboard has now run 61 seconds and its badge is gone; the magnet has run 41 and keeps
    // its badge for another 19.
    level.run.Seconds(41.0);
    EXPECT_FALSE(HoverTimerController::Instance()->_pivot->sceneObject().activeSelf());
    EXPECT_TRUE(MagnetTimerController::Instance()->_pivot->sceneObject().activeSelf());
}

TEST(UpgradePadLevelTest, TheFirstFullStackSetsTheCapacitySettingOnce) {
    // A full stack (one capacity level of notes), then a walk over the first field's notes.
    UpgradeLevel level(kNotesPerCapacityLevel * kNoteValue);
    EXPECT_EQ(Main::Scripts::PlayerPrefKeys::GetHighlightedCapacityButton(), 0);
    // Round the field's edge, where its first notes grow.
    const glm::vec3 field = level.run.ground("Field1").transform().position();
    // The corners are visited in order around the field, so the walk follows its edges instead of
    // crossing the middle.
    for (const glm::vec3 corner : {glm::vec3(-1.5f, 0, -2), glm::vec3(1.5f, 0, -2),
                                   glm::vec3(1.5f, 0, 2), glm::vec3(-1.5f, 0, 2)}) {
        ASSERT_TRUE(level.run.WalkTo(field + corner, 0.3f));
    }
    EXPECT_EQ(Main::Scripts::PlayerPrefKeys::GetHighlightedCapacityButton(), 1);
    EXPECT_TRUE(level.run.player().playerTriggerController->isMaxCap);
    // Later full stacks leave it as it is.
    level.run.player().CloseMaxCapacity(false);
    // Closed and opened again by hand, the notice must leave the setting at 1; it is a mark that
    // it happened, not a count.
    level.run.player().OpenMaxCapacity();
    EXPECT_EQ(Main::Scripts::PlayerPrefKeys::GetHighlightedCapacityButton(), 1);
}

}  // namespace
