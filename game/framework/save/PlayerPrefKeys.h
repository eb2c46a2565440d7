#pragma once

#include <cstdint>

namespace Main::Scripts {

// Typed access to the stored keys of the level flow and the grounds. Every read of a missing
// key gives its default; every write goes to the preferences store at once.
class PlayerPrefKeys {
public:
    // "ReachedLevel", default 1: the highest level opened so far.
    [[nodiscard]] static int32_t ReachedLevel();
    static void SetReachedLevel(int32_t value);
    // "CurrentLevel", default 1: the 1-based level being played.
    [[nodiscard]] static int32_t CurrentLevel();
    static void SetCurrentLevel(int32_t value);
    // "CurrentLeague", default 0: reserved.
    [[nodiscard]] static int32_t CurrentLeague();
    static void SetCurrentLeague(int32_t value);
    // "TotalUnlockedCount", default 0.
    [[nodiscard]] static int32_t TotalUnlockedCount();
    static void SetTotalUnlockedCount(int32_t value);

    // "isOpened" + groundNo; 1 means the ground was opened in this level.
    static void SetOpenedGroundIndex(int32_t groundNo, int32_t isOpened);
    [[nodiscard]] static int32_t GetGroundIsOpened(int32_t groundNo);
    // "isClaimed" + groundNo + "_" + helperNo.
    static void SetClaimedHelperIndex(int32_t groundNo, int32_t helperNo, int32_t isClaimed);
    [[nodiscard]] static int32_t GetClaimedHelperIndex(int32_t groundNo, int32_t helperNo);
    // "remainMoney" + groundNo: the amount already paid toward the ground's unlock.
    static void SetRemainMoneyOfGround(int32_t groundNo, int32_t remainMoneyAmount);
    [[nodiscard]] static int32_t GetRemainMoneyOfGround(int32_t groundNo);
    // "remainPetrol" + groundNo: the petrol already paid toward a ground whose first
    // requirement is something else (the petrol is taken from the player as it is paid).
    static void SetRemainPetrolOfGround(int32_t groundNo, int32_t remainPetrolAmount);
    [[nodiscard]] static int32_t GetRemainPetrolOfGround(int32_t groundNo);

    static void SetIsGivenMoney(int32_t yes);
    [[nodiscard]] static int32_t GetIsGivenMoney();
    static void SetBankCredit(int32_t credit);
    [[nodiscard]] static int32_t GetBankCredit();
    static void SetCapacity(int32_t cap);
    [[nodiscard]] static int32_t GetCapacity();
    static void SetPetrol(int32_t petrol);
    [[nodiscard]] static int32_t GetPetrol();
    // "petrolAppear_" + groundID: an uncollected petrol can waits on that field.
    static void SetPetrolAppeared(int32_t petrol, int32_t groundID);
    [[nodiscard]] static int32_t GetPetrolAppeared(int32_t groundID);

    // The setters of these flags always store 1.
    static void SetStatedAlreadyStarted();
    [[nodiscard]] static int32_t GetStatedAlreadyStarted();
    static void SetExpandAlreadyEventMoney(int32_t id);
    [[nodiscard]] static int32_t GetExpandAlreadyEventMoney(int32_t id);
    static void SetExpandAlreadyEventField(int32_t id);
    [[nodiscard]] static int32_t GetExpandAlreadyEventField(int32_t id);

    static void SetClaimedFirstHelper(int32_t isClaimed);
    [[nodiscard]] static int32_t GetClaimedFirstHelper();
    // Both use "firstGiftbox": the first-petrol tutorial has been shown.
    static void SetClaimedFirstPetrol(int32_t isClaimed);
    [[nodiscard]] static int32_t GetClaimedFirstGiftbox();
    static void SetHighlightedCapacityButton(int32_t appearedMaxText);
    [[nodiscard]] static int32_t GetHighlightedCapacityButton();
};

}  // namespace Main::Scripts
