#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/event/Event.h"

#include "engine/routine/Routine.h"
#include "game/framework/singleton/Singleton.h"

namespace Main::Scripts {

// Cuts play time into journeys of fixed length, counted in real seconds of focused play.
// Journey 1 ends in the store-review prompt, journey 2 and every later one in an
// interstitial request: this is what paces interstitials. Each journey is reported when it
// starts and when it ends, with the play time it measured, and the latest report is stored
// so that a relaunch resumes the journey it interrupted. Lives beside the analytics
// component, so its countdown runs across level changes.
class UserJourneyReporter : public Tavo::Corrin::Singleton<UserJourneyReporter> {
public:
    static inline int32_t JourneyLevel = 1;
    // Seconds of journey 1, journey 2 and every later journey (remote values).
    static inline int32_t RateUsTimerDuration = 120;
    static inline int32_t FirstInterTimerDuration = 60;
    static inline int32_t RegularInterTimerDuration = 120;
    // Seconds of the hoverboard and magnet power-ups of the upgrade stations (remote values).
    static inline int32_t hoverboardTime = 60;
    static inline int32_t magnetTime = 60;
    // Start of the measured stretch (milliseconds since 1970 UTC) and the play time measured
    // before it (seconds, summed over focus losses).
    static inline double journeyStartTime = 0.0;
    static inline double elapsedDuration = 0.0;
    static constexpr double timeMultiplier = 0.001;

    // Seconds the running stage has counted.
    float elapsedTime = 0.0f;
    bool isCorRunning = false;

    // Once a launch, from the boot: resumes the stored journey or starts the next one.
    void Setup();
    void LogUserJourneyStartEvent(bool sendLog);
    void LogUserJourneyCompleteEvent();
    // Starts the countdown of the stage JourneyLevel selects, from elapsedTime; nothing when
    // one is running.
    void StartJourneyTimer();
    // Restarts the stage JourneyLevel selects with `ratio` of it already counted.
    void SkipJourney(float ratio);
    void ResetTimer();
    void Pause();
    void Continue();
    void PauseTimer();
    void PlayTimer();
    // The play time measured since the last call (or the journey's start), in seconds.
    [[nodiscard]] static double GetUserJourneyDuration();

    // "User_Journey-Latest_Report": "Journey_<n>_Started" or "Journey_<n>_Completed".
    [[nodiscard]] static std::string UserJourneyLatestReport();
    static void SetUserJourneyLatestReport(const std::string& report);
    // At least three digits, zero-padded: "001", "012", "1234".
    [[nodiscard]] static std::string JourneyId(int32_t journey);
    // Milliseconds since 1970 UTC, moving with the engine's real clock, so a headless run
    // measures the time it plays.
    [[nodiscard]] static double Timestamp();

protected:
    // Listens to what the ad manager asks of the journeys.
    void OnStart() override;
    void OnFocus(bool hasFocus) override;

private:
    enum class Stage { RateUs, FirstInter, RegularInter };
    [[nodiscard]] static Stage CurrentStage();
    [[nodiscard]] static int32_t DurationOf(Stage stage);

    void StopCountdown();
    engine::Routine Countdown(Stage stage, uint32_t run);
    void CompleteStage(Stage stage);
    engine::Routine NextJourneyAfterReviewPrompt();

    // Every start and stop of the countdown begins a new run; a waiting countdown of an
    // earlier run ends when it wakes, so two never count at once.
    uint32_t countdownRun_ = 0;
    std::vector<engine::Subscription> adRequests_;
};

}  // namespace Main::Scripts
