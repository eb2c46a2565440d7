#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Main::Scripts {

// One static operation per gameplay event; each builds the event's parameter set (inline, no
// heap) and sends one event to the publisher's client, with the level being played.
class ParametricAnalyticsManager {
public:
    static void LogJourneyStarted(const std::string& ID);
    static void LogJourneyCompleted(const std::string& ID, double journeyDuration);
    static void UnlockField(int32_t ID, int32_t fieldType);
    static void TakenPetrol(int32_t petrolAmount);
    static void SpentPetrol(int32_t petrolAmount);
    static void UpgradedPlayerCap(int32_t upgradedLevel);
    static void UpgradedGrowthSpeed(int32_t upgradedLevel);
    static void FoundGiftBox();
    static void LostGiftBox();
    static void OpenedGiftBox(const std::string& giftBoxType);
    static void ClaimedGiftBox(const std::string& giftBoxType);
    static void NoThanksGiftBox(const std::string& giftBoxType);
    static void FoundHelper(int32_t fieldType, int32_t helperId);
    static void ClaimedHelper(int32_t fieldType, int32_t helperId);
    static void EnteredBank(int32_t bankId);
    static void ExitedBank(int32_t bankId);
    static void ClickedWithdrawMoney(int32_t bankId);
    static void ClickedGetInterest(int32_t bankId);
    static void StartUnlockArea(int32_t expansionId);
    static void FinishedUnlockArea(int32_t expansionId);
    static void ClickedMap();
    static void ClosedMap();
    static void StartedState();
    static void FinishedState();
    static void FoundPowerUp(const std::string& powerUpType);
    static void ClaimedPowerUp(const std::string& powerUpType);
    static void NoThanksPowerUp(const std::string& powerUpType);

    // A parameter value keeps its type: the services tell ints, doubles and strings apart.
    using Value = std::variant<int32_t, double, std::string>;
    using Parameter = std::pair<std::string, Value>;

    // Tests switch this on to read the sent events back; the game keeps none.
    static inline bool keepRecord = false;

    // One sent event: its name, the level it was sent in ("CurrentLevel") and its parameters
    // in order.
    struct RecordedEvent {
        std::string name;
        int32_t level = 1;
        std::vector<Parameter> parameters;

        friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
    };
    [[nodiscard]] static const std::vector<RecordedEvent>& RecordedEvents();
    static void ClearRecordedEvents();
};

}  // namespace Main::Scripts
