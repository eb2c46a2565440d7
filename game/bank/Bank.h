#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/graphics/WorldLabel.h"

namespace Tavo::Corrin::UI::InGame {
class InGameUI;
}

namespace Main::Scripts {

class PlayerMoney;
class StackMoney;

// A bank building. All buildings share one account, held in static members and stored under
// "bankCredit" after every change. The bank counts in money units; what it hands the player
// becomes notes of the level's note value, so the stack and the wallet agree at every level.
class Bank : public engine::Component {
public:
    // The shared balance in money units, never below 0.
    static inline int32_t moneyCount = 0;
    // After a deposit, after a withdrawal that moved money, after taking everything.
    static inline engine::Event<> OnUpdatedText;
    static inline engine::Event<> OnWithdrawButtonPressed;
    static inline engine::Event<> OnGetAllMoneyButtonPressed;

    // Cached when a bank is created.
    static inline engine::Ref<Tavo::Corrin::UI::InGame::InGameUI> _inGameUI;
    static inline engine::Ref<StackMoney> _playerStackMoney;
    static inline engine::Ref<PlayerMoney> _playerMoney;

    // Scene value: the balance shown on the building.
    engine::Ref<engine::WorldLabel> creditText;

    // A helper arriving at a bank adds its money.
    static void Deposit(int32_t money);
    // Moves as much of the balance onto the player's stack as it has room for; closes the
    // bank panel when money moved.
    static void Withdraw();
    // Takes everything onto the stack, ignoring the capacity (the reward of a video).
    static void Interest();
    // The short money text of the balance on this building's label.
    void UpdateText();

protected:
    // Loads the shared balance and starts listening for its changes.
    void OnCreate() override;
    void OnDisable() override;

private:
    static void SaveBalance(int32_t balance);

    engine::Subscription updatedText_;
    engine::Subscription withdrawText_;
    engine::Subscription getAllText_;
    engine::Subscription withdrawClose_;
    engine::Subscription getAllClose_;
};

}  // namespace Main::Scripts
