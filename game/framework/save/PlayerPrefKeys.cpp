/*
 * Reads and writes the player's progress as integers in engine::Prefs and keeps no copy in memory,
 * so a getter sees what its setter last stored. Single values use a fixed key, while the state of
 * a ground or helper has its number built into the key. Values pass through unchecked in both
 * directions, which leaves ranges to the callers. The key texts are the save format: after a
 * change to one, existing saves read as the default.
 */
#include "game/framework/save/PlayerPrefKeys.h"

#include <string>

#include <fmt/format.h>

#include "engine/prefs/Prefs.h"
#include "game/framework/utils/Helper.h"

namespace Main::Scripts {
namespace {

using engine::Prefs;
using Tavo::Corrin::Helper;

// The number goes last, after a prefix that ends in a letter or underscore, so different numbers
// never share a key: "isOpened" and 12 give "isOpened12".
std::string GroundKey(const char* prefix, int32_t groundNo) {
    return prefix + std::to_string(groundNo);
}

}  // namespace

// On an empty store both level numbers read 1, so completing the first level counts as completing
// the furthest one and moves both to 2.
int32_t PlayerPrefKeys::ReachedLevel() {
    return Prefs::GetInt("ReachedLevel", 1);
}
void PlayerPrefKeys::SetReachedLevel(int32_t value) {
    Helper::Log("-----> ReachedLevel Set : ", value);
    Prefs::SetInt("ReachedLevel", value);
}

int32_t PlayerPrefKeys::CurrentLevel() {
    return Prefs::GetInt("CurrentLevel", 1);
}
void PlayerPrefKeys::SetCurrentLevel(int32_t value) {
    Helper::Log("-----> CurrentLevel Set : ", value);
    Prefs::SetInt("CurrentLevel", value);
}

int32_t PlayerPrefKeys::CurrentLeague() {
    return Prefs::GetInt("CurrentLeague", 0);
}
void PlayerPrefKeys::SetCurrentLeague(int32_t value) {
    Helper::Log("-----> CurrentLeague Set : ", value);
    Prefs::SetInt("CurrentLeague", value);
}

int32_t PlayerPrefKeys::TotalUnlockedCount() {
    return Prefs::GetInt("TotalUnlockedCount", 0);
}
void PlayerPrefKeys::SetTotalUnlockedCount(int32_t value) {
    Helper::Log("-----> TotalUnlockedCount Set : ", value);
    Prefs::SetInt("TotalUnlockedCount", value);
}

void PlayerPrefKeys::SetOpenedGroundIndex(int32_t groundNo, int32_t isOpened) {
    Prefs::SetInt(GroundKey("isOpened", groundNo), isOpened);
}
int32_t PlayerPrefKeys::GetGroundIsOpened(int32_t groundNo) {
    return Prefs::GetInt(GroundKey("isOpened", groundNo), 0);
}

// The underscore keeps the pairs apart: ground 1, helper 12 gives "isClaimed1_12" and ground 11,
// helper 2 gives "isClaimed11_2". Without it both would be "isClaimed112".
void PlayerPrefKeys::SetClaimedHelperIndex(int32_t groundNo, int32_t helperNo, int32_t isClaimed) {
    Prefs::SetInt(fmt::format("isClaimed{}_{}", groundNo, helperNo), isClaimed);
}
int32_t PlayerPrefKeys::GetClaimedHelperIndex(int32_t groundNo, int32_t helperNo) {
    return Prefs::GetInt(fmt::format("isClaimed{}_{}", groundNo, helperNo), 0);
}

// Overwrites the stored amount instead of adding to it: with 40 stored, passing 15 leaves 15, so a
// caller passes the new total.
void PlayerPrefKeys::SetRemainMoneyOfGround(int32_t groundNo, int32_t remainMoneyAmount) {
    Prefs::SetInt(GroundKey("remainMoney", groundNo), remainMoneyAmount);
}
int32_t PlayerPrefKeys::GetRemainMoneyOfGround(int32_t groundNo) {
    return Prefs::GetInt(GroundKey("remainMoney", groundNo), 0);
}

void PlayerPrefKeys::SetRemainPetrolOfGround(int32_t groundNo, int32_t remainPetrolAmount) {
    Prefs::SetInt(GroundKey("remainPetrol", groundNo), remainPetrolAmount);
}

int32_t PlayerPrefKeys::GetRemainPetrolOfGround(int32_t groundNo) {
    return Prefs::GetInt(GroundKey("remainPetrol", groundNo), 0);
}

void PlayerPrefKeys::SetIsGivenMoney(int32_t yes) {
    Prefs::SetInt("IsGivenMoney", yes);
}
int32_t PlayerPrefKeys::GetIsGivenMoney() {
    return Prefs::GetInt("IsGivenMoney", 0);
}

void PlayerPrefKeys::SetBankCredit(int32_t credit) {
    Prefs::SetInt("bankCredit", credit);
}
int32_t PlayerPrefKeys::GetBankCredit() {
    return Prefs::GetInt("bankCredit", 0);
}

void PlayerPrefKeys::SetCapacity(int32_t cap) {
    Prefs::SetInt("capacity", cap);
}
int32_t PlayerPrefKeys::GetCapacity() {
    return Prefs::GetInt("capacity", 0);
}

void PlayerPrefKeys::SetPetrol(int32_t petrol) {
    Prefs::SetInt("petrol", petrol);
}
int32_t PlayerPrefKeys::GetPetrol() {
    return Prefs::GetInt("petrol", 0);
}

// The value comes first and the ground second, the reverse of the other ground setters. Both are
// int32_t, so swapped arguments still compile: (1, 7) stores 1 under "petrolAppear_7".
void PlayerPrefKeys::SetPetrolAppeared(int32_t petrol, int32_t groundID) {
    Prefs::SetInt(GroundKey("petrolAppear_", groundID), petrol);
}
int32_t PlayerPrefKeys::GetPetrolAppeared(int32_t groundID) {
    return Prefs::GetInt(GroundKey("petrolAppear_", groundID), 0);
}

void PlayerPrefKeys::SetStatedAlreadyStarted() {
    Prefs::SetInt("StatedAlreadyStarted", 1);
}
int32_t PlayerPrefKeys::GetStatedAlreadyStarted() {
    return Prefs::GetInt("StatedAlreadyStarted", 0);
}

// The prefix keeps this flag apart from the field flag of the same id. No method of this class
// sets either back to 0.
void PlayerPrefKeys::SetExpandAlreadyEventMoney(int32_t id) {
    Prefs::SetInt(GroundKey("ExpandAlreadyEvent_Money_", id), 1);
}
int32_t PlayerPrefKeys::GetExpandAlreadyEventMoney(int32_t id) {
    return Prefs::GetInt(GroundKey("ExpandAlreadyEvent_Money_", id), 0);
}

void PlayerPrefKeys::SetExpandAlreadyEventField(int32_t id) {
    Prefs::SetInt(GroundKey("ExpandAlreadyEvent_Field_", id), 1);
}
int32_t PlayerPrefKeys::GetExpandAlreadyEventField(int32_t id) {
    return Prefs::GetInt(GroundKey("ExpandAlreadyEvent_Field_", id), 0);
}

void PlayerPrefKeys::SetClaimedFirstHelper(int32_t isClaimed) {
    Prefs::SetInt("firstHelper", isClaimed);
}
int32_t PlayerPrefKeys::GetClaimedFirstHelper() {
    return Prefs::GetInt("firstHelper", 0);
}

// GetClaimedFirstGiftbox reads this key back, so the two literals have to change together.
void PlayerPrefKeys::SetClaimedFirstPetrol(int32_t isClaimed) {
    Prefs::SetInt("firstGiftbox", isClaimed);
}
int32_t PlayerPrefKeys::GetClaimedFirstGiftbox() {
    return Prefs::GetInt("firstGiftbox", 0);
}

void PlayerPrefKeys::SetHighlightedCapacityButton(int32_t appearedMaxText) {
    Prefs::SetInt("firstCapacity", appearedMaxText);
}
int32_t PlayerPrefKeys::GetHighlightedCapacityButton() {
    return Prefs::GetInt("firstCapacity", 0);
}

}  // namespace Main::Scripts
