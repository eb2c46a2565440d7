/*
 * Plays through the reporter's timed journeys with a simulated clock and checks the started and
 * completed events it sends, along with the report it stores for the next launch. A Launch stands
 * for one run of the game: a world, a reporter and Setup, then time passes in fixed frames. The
 * fixture supplies in-memory prefs and resets the static level and durations. Prefs and static
 * values outlive a Launch within a test, so a relaunch finds the stored report, and a test sets
 * the level back itself to act as a new process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/services/UserJourneyReporter.h"

namespace {

using Main::Scripts::ParametricAnalyticsManager;
using Main::Scripts::UserJourneyReporter;

// Exactly representable, so the real-time seconds add up without drift.
constexpr float kFrame = 0.125f;

// One launch of the game: the reporter on a services object, set up as the boot does.
struct Launch {
    // A frame passes between adding the reporter and Setup. It doesn't count towards the stage:
    // the tests see a journey complete exactly 120 s after this constructor.
    Launch() {
        reporter = &world.CreateObject("Services").AddComponent<UserJourneyReporter>();
        world.Step(kFrame);
        reporter->Setup();
    }
    // Eight frames make a second. Durations here are multiples of 0.125, so the division is exact
    // and the cast drops nothing: 1.875 s gives 15 frames.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            world.Step(kFrame);
        }
    }

    engine::World world;
    // Points into world, so it is good for as long as this Launch exists.
    UserJourneyReporter* reporter = nullptr;
};

class UserJourneyReporterTest : public ::testing::Test {
protected:
    // Level and durations are static and would carry over from test to test. Journey 1 uses the
    // rate-us duration, journey 2 the first interstitial one, and later journeys the regular one.
    // The 60 s of journey 2 makes it stand out from its neighbours.
    UserJourneyReporterTest() {
        engine::Prefs::OpenInMemory();
        UserJourneyReporter::JourneyLevel = 1;
        UserJourneyReporter::RateUsTimerDuration = 120;
        UserJourneyReporter::FirstInterTimerDuration = 60;
        UserJourneyReporter::RegularInterTimerDuration = 120;
        ParametricAnalyticsManager::ClearRecordedEvents();
    }
    ~UserJourneyReporterTest() override { engine::Prefs::Close(); }

    // The journey events sent since the last call: "started 001", "completed 001 after 120".
    static std::vector<std::string> Journeys() {
        std::vector<std::string> journeys;
        for (const auto& event : ParametricAnalyticsManager::RecordedEvents()) {
            // Relies on the order of the parameters: the journey id comes first and, for a
            // completed journey, the duration second. Another order or type would throw here and
            // fail the test.
            const auto& id = std::get<std::string>(event.parameters.at(0).second);
            if (event.name == "journey_started") {
                journeys.push_back("started " + id);
            } else if (event.name == "journey_completed") {
                // Cut down to whole seconds for the text, so 120.875 would read as 120.
                const double seconds = std::get<double>(event.parameters.at(1).second);
                journeys.push_back("completed " + id + " after " +
                                   std::to_string(static_cast<int>(seconds)));
            }
        }
        ParametricAnalyticsManager::ClearRecordedEvents();
        return journeys;
    }

    static std::string StoredReport() { return UserJourneyReporter::UserJourneyLatestReport(); }
};

using Events = std::vector<std::string>;

TEST_F(UserJourneyReporterTest, AFreshInstallRunsTheRateUsJourneyThenTheFirstInterstitialOne) {
    engine::Prefs::SetInt("IsInterBannerActive", 0);
    Launch game;
    EXPECT_EQ(Journeys(), (Events{"started 001"}));
    EXPECT_EQ(StoredReport(), "Journey_1_Started");
    // One second short of the 120 s stage, to show that it doesn't complete early.
    game.Seconds(119.0);
    EXPECT_EQ(Journeys(), Events{});
    game.Seconds(1.0);
    EXPECT_EQ(Journeys(), (Events{"completed 001 after 120"}));
    EXPECT_EQ(StoredReport(), "Journey_1_Completed");
    // The store-review prompt, then 2 s before the next journey.
    game.Seconds(1.875);
    EXPECT_EQ(Journeys(), Events{});
    // The sixteenth frame since the completion, which makes up the two seconds.
    game.Seconds(0.125);
    EXPECT_EQ(Journeys(), (Events{"started 002"}));
    game.Seconds(60.0);
    // Interstitials switched off: the next journey starts at once, with no ad.
    EXPECT_EQ(Journeys(), (Events{"completed 002 after 60", "started 003"}));
    game.Seconds(120.0);
    EXPECT_EQ(Journeys(), (Events{"completed 003 after 120", "started 004"}));
}

TEST_F(UserJourneyReporterTest, WithInterstitialsOnTheNextJourneyWaitsForTheAdManager) {
    // No report is stored in this test, so the launch begins with the static level.
    UserJourneyReporter::JourneyLevel = 2;
    Launch game;
    game.Seconds(60.0);
    EXPECT_EQ(Journeys(), (Events{"started 002", "completed 002 after 60"}));
    // Far more than the 120 s of journey 3, so a countdown running in secret would have completed
    // it.
    game.Seconds(300.0);
    EXPECT_EQ(Journeys(), Events{});
    EXPECT_FALSE(game.reporter->isCorRunning);
    // Only a focus change starts the stage of journey 3 again.
    game.world.SendFocus(false);
    game.world.SendFocus(true);
    // The stage needs its 120 s from the focus change, but the duration is counted from the end of
    // journey 2: 300 + 120 = 420. There was no "started 003" either, as nobody called for the
    // start event.
    game.Seconds(120.0);
    // The measured time runs on while the countdown waits.
    EXPECT_EQ(Journeys(), (Events{"completed 003 after 420"}));
    // The interstitial closes: the ad manager starts the next journey.
    game.reporter->LogUserJourneyStartEvent(true);
    EXPECT_EQ(Journeys(), (Events{"started 004"}));
}

TEST_F(UserJourneyReporterTest, TimeWithoutFocusCountsNeitherTowardsTheStageNorItsDuration) {
    Launch game;
    // Discards "started 001" so that the later checks see what follows.
    Journeys();
    game.Seconds(30.0);
    game.world.SendFocus(false);
    game.Seconds(50.0);
    game.world.SendFocus(true);
    // 30 + 89 = 119 s with focus. The 50 s in between are left out, and the next second completes
    // the stage with a duration of 120.
    game.Seconds(89.0);
    EXPECT_EQ(Journeys(), Events{});
    game.Seconds(1.0);
    EXPECT_EQ(Journeys(), (Events{"completed 001 after 120"}));
}

TEST_F(UserJourneyReporterTest, FocusGainedTwiceInOneSecondStillCountsOneSecondASecond) {
    Launch game;
    Journeys();
    game.Seconds(10.0);
    game.world.SendFocus(true);
    game.Seconds(0.5);
    game.world.SendFocus(true);
    // 10 + 0.5 + 109 = 119.5 s so far. Had each focus gain added a countdown of its own, the stage
    // would have run out long before this.
    game.Seconds(109.0);
    EXPECT_EQ(Journeys(), Events{});
    game.Seconds(1.0);
    EXPECT_EQ(Journeys().size(), 1u);
}

TEST_F(UserJourneyReporterTest, ARewardedVideoRestartsTheStageFromZero) {
    Launch game;
    Journeys();
    game.Seconds(50.0);
    game.reporter->Pause();  // the video starts
    game.Seconds(10.0);
    game.reporter->ResetTimer();  // its outcome arrives
    // Counted from the reset, the stage needs its full 120 s again; the 50 s before the video are
    // lost to it. The measured duration keeps them and the 10 s of the video: 50 + 10 + 120 = 180.
    game.Seconds(119.0);
    EXPECT_EQ(Journeys(), Events{});
    game.Seconds(1.0);
    EXPECT_EQ(Journeys(), (Events{"completed 001 after 180"}));
}

TEST_F(UserJourneyReporterTest, NoInterstitialReadySkipsToTheLastQuarterOfTheNextStage) {
    UserJourneyReporter::JourneyLevel = 3;
    Launch game;
    game.Seconds(120.0);
    EXPECT_EQ(Journeys(), (Events{"started 003", "completed 003 after 120"}));
    // A ratio of 0.75 skips three quarters of the 120 s stage and leaves 30 s. The skipped-to
    // journey sends no start event, and its measured duration is the 30 s actually spent.
    game.reporter->SkipJourney(0.75f);  // what the ad manager does when none is ready
    game.Seconds(30.0);
    game.reporter->SkipJourney(0.75f);
    game.Seconds(30.0);
    EXPECT_EQ(Journeys(), (Events{"completed 004 after 30", "completed 005 after 30"}));
}

TEST_F(UserJourneyReporterTest, TheStoredReportDecidesTheJourneyOfTheNextLaunch) {
    // A started journey resumes under its number without a second start event, and a completed one
    // leads to the next number. Zero is raised to 1. The largest int stays as it is, because
    // adding one would overflow.
    const struct {
        const char* stored;
        Events atLaunch;
        const char* completes;  // the journey that 120 s later completes
    } cases[] = {
        {"Journey_7_Started", {}, "completed 007 after 120"},
        {"Journey_7_Completed", {"started 008"}, "completed 008 after 120"},
        {"Journey_0_Started", {}, "completed 001 after 120"},
        {"Journey_2147483647_Completed", {"started 2147483647"}, "completed 2147483647 after 120"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The previous round's launch has changed the static level, so it is set back as in a new
        // process.
        UserJourneyReporter::JourneyLevel = 1;
        engine::Prefs::SetString("User_Journey-Latest_Report", c.stored);
        Launch game;
        EXPECT_EQ(Journeys(), c.atLaunch);
        game.Seconds(120.0);
        EXPECT_EQ(Journeys(), (Events{c.completes}));
    }
}

TEST_F(UserJourneyReporterTest,
       AJourneyCutByAQuitResumesWithItsNumberAndIsMeasuredFromTheRelaunch) {
    {
        // The end of this block destroys the world, which stands for quitting 100 s into the
        // journey.
        Launch game;
        game.Seconds(100.0);
    }
    EXPECT_EQ(Journeys(), (Events{"started 001"}));
    UserJourneyReporter::JourneyLevel = 1;
    Launch relaunch;
    relaunch.Seconds(120.0);
    // The stage and the duration both begin again at the relaunch, so it reads 120 and not 220. No
    // second "started 001" is sent.
    EXPECT_EQ(Journeys(), (Events{"completed 001 after 120"}));
}

TEST_F(UserJourneyReporterTest, ADamagedStoredReportIsLoggedAndJourneysStartOver) {
    // A number that isn't one, text of another shape, and a number too large for an int.
    for (const char* stored : {"Journey_x_Started", "garbage", "Journey_99999999999_Started"}) {
        SCOPED_TRACE(stored);
        UserJourneyReporter::JourneyLevel = 1;
        engine::Prefs::SetString("User_Journey-Latest_Report", stored);
        engine::LogCapture log;
        Launch game;
        EXPECT_EQ(Journeys(), (Events{"started 001"}));
        // The damaged text itself appears in the log once, so the cause can be found after the
        // journeys have started over.
        EXPECT_EQ(log.Count(stored), 1);
    }
}

TEST(UserJourneyIdTest, HasAtLeastThreeDigits) {
    EXPECT_EQ(UserJourneyReporter::JourneyId(1), "001");
    EXPECT_EQ(UserJourneyReporter::JourneyId(12), "012");
    EXPECT_EQ(UserJourneyReporter::JourneyId(1234), "1234");
}

}  // namespace
