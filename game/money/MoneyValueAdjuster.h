#pragma once

#include <cstdint>

#include "game/framework/singleton/Singleton.h"

namespace Main::Scripts {

// The worth of one note: it doubles with every level of the game.
class MoneyValueAdjuster : public Tavo::Corrin::Singleton<MoneyValueAdjuster> {
public:
    // defaultMoneyValue x round(2^(CurrentLevel - 1)).
    [[nodiscard]] static int32_t moneyValue();

    // The worth of a note at level 1. Remote configuration replaces it ("default_money_value");
    // until then it is that key's default, so a note is never worth 0.
    static inline int32_t defaultMoneyValue = 2;
};

}  // namespace Main::Scripts
