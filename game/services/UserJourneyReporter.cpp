/*
 * Counts each journey in one-second steps and, when its stage is full, reports it and triggers
 * what ends it. Setup picks the journey from the stored report, Countdown does the counting, and
 * CompleteStage asks for the review prompt or an interstitial. The ad manager answers through the
 * events subscribed in OnStart, which restart the countdown or begin the next journey. Two
 * measures run side by side: elapsedTime decides when a stage ends, while journeyStartTime and
 * elapsedDuration give the play time that is reported.
 */
#include "game/services/UserJourneyReporter.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/framework/scene/GameManager.h"
#include "game/services/ParametricAnalyticsManager.h"
#include "game/services/RwManager.h"

namespace Main::Scripts {
namespace {

constexpr std::string_view kLatestReportKey = "User_Journey-Latest_Report";
constexpr std::string_view kStarted = "_Started";
constexpr float kReviewPromptPauseSeconds = 2.0f;

// Report(7, "Started") gives "Journey_7_Started". JourneyOfReport and the search for kStarted in
// Setup read this form back, so the three must change together.
std::string Report(int32_t journey, std::string_view state) {
    return fmt::format("Journey_{}_{}", journey, state);
}

// The journey number of a stored report ("Journey_7_Started" gives 7); none when the
// report is damaged.
std::optional<int32_t> JourneyOfReport(std::string_view report) {
    const size_t first = report.find('_');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = report.substr(first + 1);
    // For "Journey_7_Started" rest is "7_Started" and number is "7". Without a second underscore
    // the whole rest is taken.
    const std::string_view number = rest.substr(0, rest.find('_'));
    int32_t journey = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), journey);
    // The number must fill the whole piece: "7x" stops early, an empty piece has no digits and a
    // too large one is out of range, and each gives none.
    if (error != std::errc{} || end != number.data() + number.size()) {
        return std::nullopt;
    }
    // Journeys count from 1, so a stored 0 or negative number becomes 1.
    return std::max(journey, 1);
}

// The number after `journey`; a stored report at the last number stays there.
int32_t NextJourney(int32_t journey) {
    // Adding 1 to the largest int32_t would be undefined behaviour.
    return journey < std::numeric_limits<int32_t>::max() ? journey + 1 : journey;
}

}  // namespace

std::string UserJourneyReporter::UserJourneyLatestReport() {
    return engine::Prefs::GetString(kLatestReportKey, "");
}

void UserJourneyReporter::SetUserJourneyLatestReport(const std::string& report) {
    engine::Prefs::SetString(kLatestReportKey, report);
}

std::string UserJourneyReporter::JourneyId(int32_t journey) {
    return fmt::format("{:03}", journey);
}

double UserJourneyReporter::Timestamp() {
    return RwManager::Timestamp();
}

void UserJourneyReporter::OnStart() {
    RwManager* ads = RwManager::Instance();
    if (!ads) {
        return;
    }
    adRequests_.push_back(ads->journey.Pause.Subscribe([this] { Pause(); }));
    adRequests_.push_back(ads->journey.ResetTimer.Subscribe([this] { ResetTimer(); }));
    adRequests_.push_back(
        ads->journey.SkipJourney.Subscribe([this](float ratio) { SkipJourney(ratio); }));
    adRequests_.push_back(
        ads->journey.StartNextJourney.Subscribe([this] { LogUserJourneyStartEvent(true); }));
}

// "Journey_7_Started" resumes journey 7 from zero seconds without a second start event.
// "Journey_7_Completed" starts journey 8 and logs it. With no report or an unreadable one,
// JourneyLevel keeps its value, 1 at launch.
void UserJourneyReporter::Setup() {
    const std::string report = UserJourneyLatestReport();
    if (!report.empty()) {
        if (const std::optional<int32_t> journey = JourneyOfReport(report)) {
            JourneyLevel = *journey;
            if (report.find(kStarted) != std::string::npos) {
                journeyStartTime = Timestamp();
                elapsedDuration = 0.0;
                ResetTimer();
                return;
            }
            JourneyLevel = NextJourney(JourneyLevel);
        } else {
            engine::Log::Warn(
                "User journey: stored report \"{}\" is unreadable; journeys start over", report);
        }
    }
    LogUserJourneyStartEvent(true);
}

void UserJourneyReporter::LogUserJourneyStartEvent(bool sendLog) {
    // Clears isCorRunning; otherwise StartJourneyTimer at the end would return without starting
    // anything.
    StopCountdown();
    // With false the play time measured so far is kept; only the report and the countdown start
    // afresh.
    if (sendLog) {
        ParametricAnalyticsManager::LogJourneyStarted(JourneyId(JourneyLevel));
        journeyStartTime = Timestamp();
        elapsedDuration = 0.0;
    }
    SetUserJourneyLatestReport(Report(JourneyLevel, "Started"));
    elapsedTime = 0.0f;
    StartJourneyTimer();
}

// The event and the report need the number of the finished journey, so JourneyLevel moves last:
// journey 2 is stored as "Journey_2_Completed" and then becomes 3.
void UserJourneyReporter::LogUserJourneyCompleteEvent() {
    ParametricAnalyticsManager::LogJourneyCompleted(JourneyId(JourneyLevel),
                                                    GetUserJourneyDuration());
    SetUserJourneyLatestReport(Report(JourneyLevel, "Completed"));
    JourneyLevel = NextJourney(JourneyLevel);
}

UserJourneyReporter::Stage UserJourneyReporter::CurrentStage() {
    switch (JourneyLevel) {
        case 1:
            return Stage::RateUs;
        case 2:
            return Stage::FirstInter;
        default:
            return Stage::RegularInter;
    }
}

int32_t UserJourneyReporter::DurationOf(Stage stage) {
    switch (stage) {
        case Stage::RateUs:
            return RateUsTimerDuration;
        case Stage::FirstInter:
            return FirstInterTimerDuration;
        case Stage::RegularInter:
            return RegularInterTimerDuration;
    }
    return RegularInterTimerDuration;
}

void UserJourneyReporter::StartJourneyTimer() {
    if (isCorRunning) {
        return;
    }
    isCorRunning = true;
    // The new run number goes along with the routine, which compares it after each wait.
    StartRoutine(Countdown(CurrentStage(), ++countdownRun_));
}

// Leaves elapsedTime alone, which is what lets Continue pick up where Pause stopped.
void UserJourneyReporter::StopCountdown() {
    isCorRunning = false;
    ++countdownRun_;
}

engine::Routine UserJourneyReporter::Countdown(Stage stage, uint32_t run) {
    // The duration is read on each pass, so a remote value that arrives mid-journey still moves
    // the end. From 90 of 120 seconds it waits 30 times; a duration of 0 ends at once.
    while (elapsedTime < static_cast<float>(DurationOf(stage))) {
        co_await engine::WaitRealSeconds(1.0f);
        // A stop can happen during the wait. The old run then leaves before adding its second, and
        // a replacement alone goes on counting.
        if (run != countdownRun_) {
            co_return;
        }
        elapsedTime += 1.0f;
    }
    StopCountdown();
    LogUserJourneyCompleteEvent();
    // Must come before CompleteStage, which can call SkipJourney through ShowInterstitial;
    // clearing afterwards would wipe the share it set.
    elapsedTime = 0.0f;
    CompleteStage(stage);
}

// Takes the finished stage as an argument because JourneyLevel, and so CurrentStage, already
// belongs to the next journey.
void UserJourneyReporter::CompleteStage(Stage stage) {
    if (stage == Stage::RateUs) {
        Tavo::Corrin::SceneManagement::GameManager::RequestStoreReviewPrompt();
        StartRoutine(NextJourneyAfterReviewPrompt());
        return;
    }
    if (RwManager* ads = RwManager::Instance()) {
        ads->ShowInterstitial();
    }
    // With interstitials allowed, the ad manager starts the next journey when the
    // interstitial closes, or skips ahead when none was ready.
    if (!RwManager::IsInterBannerActive()) {
        LogUserJourneyStartEvent(true);
    }
}

engine::Routine UserJourneyReporter::NextJourneyAfterReviewPrompt() {
    co_await engine::WaitRealSeconds(kReviewPromptPauseSeconds);
    LogUserJourneyStartEvent(true);
}

void UserJourneyReporter::SkipJourney(float ratio) {
    StopCountdown();
    elapsedTime = static_cast<float>(DurationOf(CurrentStage())) * ratio;
    StartJourneyTimer();
}

void UserJourneyReporter::ResetTimer() {
    elapsedTime = 0.0f;
    StopCountdown();
    StartJourneyTimer();
}

void UserJourneyReporter::Pause() {
    StopCountdown();
}

void UserJourneyReporter::Continue() {
    // Stopping first makes this a restart even if a countdown is running.
    StopCountdown();
    StartJourneyTimer();
}

void UserJourneyReporter::PauseTimer() {
    // Turns milliseconds into seconds: a stretch of 4500 adds 4.5. The start time stays put, so
    // PlayTimer must set a new one before the next measurement or the stretch counts twice.
    elapsedDuration += (Timestamp() - journeyStartTime) * timeMultiplier;
}

void UserJourneyReporter::PlayTimer() {
    journeyStartTime = Timestamp();
}

// Reading also resets: 30 seconds kept from before a focus loss plus a stretch of 12000
// milliseconds return 42, and the next measurement starts from now.
double UserJourneyReporter::GetUserJourneyDuration() {
    const double now = Timestamp();
    const double duration = elapsedDuration + (now - journeyStartTime) * timeMultiplier;
    journeyStartTime = now;
    elapsedDuration = 0.0;
    return duration;
}

// Handles both measures, so time out of focus neither fills the stage nor enters the reported
// duration.
void UserJourneyReporter::OnFocus(bool hasFocus) {
    if (hasFocus) {
        PlayTimer();
        Continue();
    } else {
        PauseTimer();
        Pause();
    }
}

}  // namespace Main::Scripts
