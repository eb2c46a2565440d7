#pragma once

#include <cstdint>

#include "engine/event/Event.h"

namespace Tavo::Corrin {

// The player's wallet, stored under "PlayerMoney". Every change goes through the money
// counter of the HUD, which calls AdjustPlayerMoney.
class GameEconomy {
public:
    [[nodiscard]] static int32_t PlayerMoney();
    // Adds a signed amount; the balance never goes below 0. Raises OnPlayerMoneyUpdate with
    // the new balance and whether it rose.
    static void AdjustPlayerMoney(int32_t amount);
    // Stores 0, then deletes the key: the wallet of a level that was won.
    static void ResetPlayerMoney();

    static inline engine::Event<int32_t, bool> OnPlayerMoneyUpdate;
};

}  // namespace Tavo::Corrin
