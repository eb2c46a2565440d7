/*
 * Turns gameplay events into named events with typed parameters and passes them to the publisher's
 * client. Each logging operation hands its name and parameters to one shared sender, which adds
 * the stored level and, when recording is on, keeps a copy in a list that lives as long as the
 * program. The event names and parameter keys are text fixed here, so renaming an operation leaves
 * what is sent unchanged.
 */
#include "game/services/ParametricAnalyticsManager.h"

#include <cmath>

#include "game/framework/save/PlayerPrefKeys.h"
#include "game/services/publisher/Vorell.h"

namespace Main::Scripts {
namespace {

using VorellSDK::Params;

// A function-local static is built on first use, so the list is ready whichever code asks first.
// Recording, reading back and clearing all work on this one list through the reference.
std::vector<ParametricAnalyticsManager::RecordedEvent>& Events() {
    static std::vector<ParametricAnalyticsManager::RecordedEvent> events;
    return events;
}

void Record(std::string_view name, int32_t level, const Params& params) {
    ParametricAnalyticsManager::RecordedEvent event{std::string(name), level, {}};
    // Keys are copied into strings of the record's own, so the record does not depend on the
    // parameter set after the call. The order of the entries is kept, and it counts when two
    // records are compared.
    for (const Params::Entry& entry : params.entries()) {
        event.parameters.emplace_back(std::string(entry.key), entry.value);
    }
    Events().push_back(std::move(event));
}

// Every event goes to the publisher's client with the level being played.
void Send(std::string_view name, const Params& params = {}) {
    // Read once, so that the client and the record get the same level.
    const int32_t level = PlayerPrefKeys::CurrentLevel();
    VorellSDK::Vorell::Event(name, level, params);
    // The event has already gone out by now: the switch adds a copy and does not hold back the
    // sending.
    if (ParametricAnalyticsManager::keepRecord) {
        Record(name, level, params);
    }
}

}  // namespace

// The level goes out twice, as the parameter level_id and as the event's own level, which Send
// reads for itself.
void ParametricAnalyticsManager::LogJourneyStarted(const std::string& ID) {
    Send("journey_started",
         Params::New().Set("id", ID).Set("level_id", PlayerPrefKeys::CurrentLevel()));
}

// A duration of 2.5 is sent as 2 and one of 3.5 as 4. nearbyint still returns a double, so the
// rounded value is not turned into an integer here.
void ParametricAnalyticsManager::LogJourneyCompleted(const std::string& ID,
                                                     double journeyDuration) {
    // Whole seconds, halves to even (the default rounding mode).
    Send("journey_completed", Params::New()
                                  .Set("id", ID)
                                  .Set("journey_duration", std::nearbyint(journeyDuration))
                                  .Set("levelId", PlayerPrefKeys::CurrentLevel()));
}

void ParametricAnalyticsManager::UnlockField(int32_t ID, int32_t fieldType) {
    Send("unlocked_field", Params::New().Set("id", ID).Set("fieldType", fieldType));
}

// The event names say oil where the code says petrol: this one and the next are found as
// oil_collected and oil_spent.
void ParametricAnalyticsManager::TakenPetrol(int32_t petrolAmount) {
    Send("oil_collected", Params::New().Set("petrol_amount", petrolAmount));
}

void ParametricAnalyticsManager::SpentPetrol(int32_t petrolAmount) {
    Send("oil_spent", Params::New().Set("petrol_amount", petrolAmount));
}

// The parameter carries the caller's number as it is; the level being played travels beside it,
// added by Send.
void ParametricAnalyticsManager::UpgradedPlayerCap(int32_t upgradedLevel) {
    Send("player_capacity_upgrade", Params::New().Set("upgradedLevel", upgradedLevel));
}

void ParametricAnalyticsManager::UpgradedGrowthSpeed(int32_t upgradedLevel) {
    Send("player_growthSpeed_upgrade", Params::New().Set("upgradedLevel", upgradedLevel));
}

// With no parameters given, Send falls back to an empty set, so the event carries just its name
// and the level.
void ParametricAnalyticsManager::FoundGiftBox() {
    Send("found_giftBox");
}

void ParametricAnalyticsManager::LostGiftBox() {
    Send("lost_giftBox");
}

void ParametricAnalyticsManager::OpenedGiftBox(const std::string& giftBoxType) {
    Send("opened_giftBox", Params::New().Set("giftBoxType", giftBoxType));
}

void ParametricAnalyticsManager::ClaimedGiftBox(const std::string& giftBoxType) {
    Send("claimed_giftBox", Params::New().Set("giftBoxType", giftBoxType));
}

void ParametricAnalyticsManager::NoThanksGiftBox(const std::string& giftBoxType) {
    Send("noThanks_giftBox", Params::New().Set("giftBoxType", giftBoxType));
}

void ParametricAnalyticsManager::FoundHelper(int32_t fieldType, int32_t helperId) {
    Send("found_helper", Params::New().Set("fieldType", fieldType).Set("helperId", helperId));
}

void ParametricAnalyticsManager::ClaimedHelper(int32_t fieldType, int32_t helperId) {
    Send("claimed_helper", Params::New().Set("fieldType", fieldType).Set("helperId", helperId));
}

void ParametricAnalyticsManager::EnteredBank(int32_t bankId) {
    Send("entered_bank", Params::New().Set("bankId", bankId));
}

void ParametricAnalyticsManager::ExitedBank(int32_t bankId) {
    Send("exited_bank", Params::New().Set("bankId", bankId));
}

void ParametricAnalyticsManager::ClickedWithdrawMoney(int32_t bankId) {
    Send("clicked_withdraw_money", Params::New().Set("bankId", bankId));
}

void ParametricAnalyticsManager::ClickedGetInterest(int32_t bankId) {
    Send("clicked_get_interest", Params::New().Set("bankId", bankId));
}

void ParametricAnalyticsManager::StartUnlockArea(int32_t expansionId) {
    Send("start_unlock_area", Params::New().Set("expansionId", expansionId));
}

void ParametricAnalyticsManager::FinishedUnlockArea(int32_t expansionId) {
    Send("finished_unlock_area", Params::New().Set("expansionId", expansionId));
}

void ParametricAnalyticsManager::ClickedMap() {
    Send("clicked_map");
}

void ParametricAnalyticsManager::ClosedMap() {
    Send("closed_map");
}

void ParametricAnalyticsManager::StartedState() {
    Send("started_state");
}

void ParametricAnalyticsManager::FinishedState() {
    Send("finished_state");
}

void ParametricAnalyticsManager::FoundPowerUp(const std::string& powerUpType) {
    Send("found_powerUp", Params::New().Set("powerUpType", powerUpType));
}

void ParametricAnalyticsManager::ClaimedPowerUp(const std::string& powerUpType) {
    Send("claimed_powerUp", Params::New().Set("powerUpType", powerUpType));
}

void ParametricAnalyticsManager::NoThanksPowerUp(const std::string& powerUpType) {
    Send("noThanks_powerUp", Params::New().Set("powerUpType", powerUpType));
}

// Hands out the live list, not a copy: clearing empties it under the caller, and a further
// recorded event may move its elements, so a test copies what it wants to keep.
const std::vector<ParametricAnalyticsManager::RecordedEvent>&
ParametricAnalyticsManager::RecordedEvents() {
    return Events();
}

// Leaves keepRecord as it is, so recording goes on afterwards if it was on.
void ParametricAnalyticsManager::ClearRecordedEvents() {
    Events().clear();
}

}  // namespace Main::Scripts
