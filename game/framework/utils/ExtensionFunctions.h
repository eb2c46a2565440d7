#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Tavo::Corrin {

// The short money text of every price, balance and prize label.
class ExtensionFunctions {
public:
    // A space for amounts below a thousand, then thousands, millions, billions, trillions.
    static constexpr char kDefaultSuffixes[] = {' ', 'K', 'M', 'B', 'T'};

    // "$" + the amount divided by 10^min until its integer part has at most `min` digits,
    // with at most two decimals (halves rounded away from zero, no trailing zeros) + the
    // suffix of that step: 0 -> "$0 ", 1500 -> "$1.5K", 999999 -> "$1000K", -1500 -> "$-1.5K".
    // An empty suffix table means the default one; "Error" when no step fits.
    [[nodiscard]] static std::string FormatMoney(int32_t money,
                                                 std::span<const char> suffixes = kDefaultSuffixes,
                                                 int32_t min = 3);
    // Decimal digits of amount, sign ignored; 0 has one. `count` is added to the result.
    [[nodiscard]] static int32_t GetDigit(int32_t amount, int32_t count = 0);
};

}  // namespace Tavo::Corrin
