#include "game/services/ParametricAnalyticsManager.h"

#include <cmath>

#include "game/framework/save/PlayerPrefKeys.h"
#include "game/services/publisher/Vorell.h"

namespace Main::Scripts {
namespace {

using Parameter = ParametricAnalyticsManager::Parameter;

std::vector<ParametricAnalyticsManager::RecordedEvent>& Events() {
    static std::vector<ParametricAnalyticsManager::RecordedEvent> events;
    return events;
}

void Send(std::string name, std::vector<Parameter> parameters = {}) {
    VorellSDK::Params params;
    for (const Parameter& parameter : parameters) {
        std::visit([&params, &parameter](const auto& v) { params.Set(parameter.first, v); },
                   parameter.second);
    }
    VorellSDK::Vorell::Event(name, PlayerPrefKeys::CurrentLevel(), params);
    Events().push_back({std::move(name), PlayerPrefKeys::CurrentLevel(), std::move(parameters)});
}

}  // namespace

void ParametricAnalyticsManager::LogJourneyStarted(const std::string& ID) {
    Send("journey_started", {{"id", ID}, {"level_id", PlayerPrefKeys::CurrentLevel()}});
}

void ParametricAnalyticsManager::LogJourneyCompleted(const std::string& ID,
                                                     double journeyDuration) {
    // Whole seconds, halves to even (the default rounding mode).
    Send("journey_completed", {{"id", ID},
                               {"journey_duration", std::nearbyint(journeyDuration)},
                               {"levelId", PlayerPrefKeys::CurrentLevel()}});
}

void ParametricAnalyticsManager::UnlockField(int32_t ID, int32_t fieldType) {
    Send("unlocked_field", {{"id", ID}, {"fieldType", fieldType}});
}

void ParametricAnalyticsManager::TakenPetrol(int32_t petrolAmount) {
    Send("oil_collected", {{"petrol_amount", petrolAmount}});
}

void ParametricAnalyticsManager::SpentPetrol(int32_t petrolAmount) {
    Send("oil_spent", {{"petrol_amount", petrolAmount}});
}

void ParametricAnalyticsManager::UpgradedPlayerCap(int32_t upgradedLevel) {
    Send("player_capacity_upgrade", {{"upgradedLevel", upgradedLevel}});
}

void ParametricAnalyticsManager::UpgradedGrowthSpeed(int32_t upgradedLevel) {
    Send("player_growthSpeed_upgrade", {{"upgradedLevel", upgradedLevel}});
}

void ParametricAnalyticsManager::FoundGiftBox() {
    Send("found_giftBox");
}

void ParametricAnalyticsManager::LostGiftBox() {
    Send("lost_giftBox");
}

void ParametricAnalyticsManager::OpenedGiftBox(const std::string& giftBoxType) {
    Send("opened_giftBox", {{"giftBoxType", giftBoxType}});
}

void ParametricAnalyticsManager::ClaimedGiftBox(const std::string& giftBoxType) {
    Send("claimed_giftBox", {{"giftBoxType", giftBoxType}});
}

void ParametricAnalyticsManager::NoThanksGiftBox(const std::string& giftBoxType) {
    Send("noThanks_giftBox", {{"giftBoxType", giftBoxType}});
}

void ParametricAnalyticsManager::FoundHelper(int32_t fieldType, int32_t helperId) {
    Send("found_helper", {{"fieldType", fieldType}, {"helperId", helperId}});
}

void ParametricAnalyticsManager::ClaimedHelper(int32_t fieldType, int32_t helperId) {
    Send("claimed_helper", {{"fieldType", fieldType}, {"helperId", helperId}});
}

void ParametricAnalyticsManager::EnteredBank(int32_t bankId) {
    Send("entered_bank", {{"bankId", bankId}});
}

void ParametricAnalyticsManager::ExitedBank(int32_t bankId) {
    Send("exited_bank", {{"bankId", bankId}});
}

void ParametricAnalyticsManager::ClickedWithdrawMoney(int32_t bankId) {
    Send("clicked_withdraw_money", {{"bankId", bankId}});
}

void ParametricAnalyticsManager::ClickedGetInterest(int32_t bankId) {
    Send("clicked_get_interest", {{"bankId", bankId}});
}

void ParametricAnalyticsManager::StartUnlockArea(int32_t expansionId) {
    Send("start_unlock_area", {{"expansionId", expansionId}});
}

void ParametricAnalyticsManager::FinishedUnlockArea(int32_t expansionId) {
    Send("finished_unlock_area", {{"expansionId", expansionId}});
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
    Send("found_powerUp", {{"powerUpType", powerUpType}});
}

void ParametricAnalyticsManager::ClaimedPowerUp(const std::string& powerUpType) {
    Send("claimed_powerUp", {{"powerUpType", powerUpType}});
}

void ParametricAnalyticsManager::NoThanksPowerUp(const std::string& powerUpType) {
    Send("noThanks_powerUp", {{"powerUpType", powerUpType}});
}

const std::vector<ParametricAnalyticsManager::RecordedEvent>&
ParametricAnalyticsManager::RecordedEvents() {
    return Events();
}

void ParametricAnalyticsManager::ClearRecordedEvents() {
    Events().clear();
}

}  // namespace Main::Scripts
