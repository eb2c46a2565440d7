/*
 * Keeps three integers in the engine's prefs, with no copy held in memory. The Value methods
 * forward to the Level methods, so both names reach the same entry. Numbers are stored as given,
 * without a range check, so callers must keep them sensible.
 */
#include "game/upgrades/PlayerSaveSystem.h"

#include "engine/prefs/Prefs.h"

namespace Main::Scripts::UpgradeButton {
namespace {

// These strings are the storage keys: renaming one leaves the saved number behind, and the getter
// falls back to its default.
constexpr const char* kCapacityLevel = "CapacityLevel";
constexpr const char* kHarvestSpeed = "HarvestSpeed";
constexpr const char* kLevelStarted = "LevelStarted";

}  // namespace

void PlayerSaveSystem::SetCapacityValue(int32_t value) {
    SetCapacityLevel(value);
}

int32_t PlayerSaveSystem::GetCapacityValue() {
    return GetCapacityLevel();
}

void PlayerSaveSystem::SetCapacityLevel(int32_t value) {
    engine::Prefs::SetInt(kCapacityLevel, value);
}

int32_t PlayerSaveSystem::GetCapacityLevel() {
    // A player with nothing stored starts at level 1, not 0.
    return engine::Prefs::GetInt(kCapacityLevel, 1);
}

void PlayerSaveSystem::SetHarvestSpeedValue(int32_t value) {
    SetHarvestSpeedLevel(value);
}

int32_t PlayerSaveSystem::GetHarvestSpeedValue() {
    return GetHarvestSpeedLevel();
}

void PlayerSaveSystem::SetHarvestSpeedLevel(int32_t value) {
    engine::Prefs::SetInt(kHarvestSpeed, value);
}

int32_t PlayerSaveSystem::GetHarvestSpeedLevel() {
    return engine::Prefs::GetInt(kHarvestSpeed, 1);
}

void PlayerSaveSystem::SetLevelStartedValue(int32_t value) {
    SetLevelStarted(value);
}

int32_t PlayerSaveSystem::GetLevelStartedValue() {
    return GetLevelStarted();
}

void PlayerSaveSystem::SetLevelStarted(int32_t value) {
    engine::Prefs::SetInt(kLevelStarted, value);
}

int32_t PlayerSaveSystem::GetLevelStarted() {
    return engine::Prefs::GetInt(kLevelStarted, 0);
}

}  // namespace Main::Scripts::UpgradeButton
