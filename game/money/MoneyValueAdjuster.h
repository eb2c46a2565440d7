#pragma once

#include <cstdint>

#include "game/framework/singleton/Singleton.h"

namespace Main::Scripts {

// The worth of one note: it doubles with every level of the game.
class MoneyValueAdjuster : public Tavo::Corrin::Singleton<MoneyValueAdjuster> {
public:
    // The built-in worth of a note at level 1, the default of "default_money_value".
    static constexpr int32_t kBuiltInMoneyValue = 2;

    // defaultMoneyValue x round(2^(CurrentLevel - 1)). A level-1 value that is not positive
    // (remote values that have not arrived, or a bad one) counts as the built-in value, so a
    // note is never worth nothing and nothing divides by a note value of 0.
    [[nodiscard]] static int32_t moneyValue();
    // The level-1 value in use: defaultMoneyValue, or the built-in value when it is not
    // positive.
    [[nodiscard]] static int32_t BaseMoneyValue();

    // The worth of a note at level 1. Remote configuration replaces it ("default_money_value").
    static inline int32_t defaultMoneyValue = kBuiltInMoneyValue;
};

}  // namespace Main::Scripts
