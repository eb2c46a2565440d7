#include "game/framework/utils/ExtensionFunctions.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

namespace Tavo::Corrin {
namespace {

// 10^exponent; exponents here stay far below int64's 18 digits.
int64_t PowerOfTen(int32_t exponent) {
    int64_t value = 1;
    for (int32_t i = 0; i < exponent; ++i) {
        value *= 10;
    }
    return value;
}

// magnitude / scale with at most two decimals, halves away from zero, no trailing zeros. The
// division is done on integers, so 1255 / 1000 reads 1.26 as written, not 1.25 as a double
// holding 1.25499... would.
std::string TwoDecimals(int64_t magnitude, int64_t scale) {
    const int64_t hundredths = (2 * magnitude * 100 + scale) / (2 * scale);
    const int64_t whole = hundredths / 100;
    const int64_t fraction = hundredths % 100;
    if (fraction == 0) {
        return fmt::format("{}", whole);
    }
    if (fraction % 10 == 0) {
        return fmt::format("{}.{}", whole, fraction / 10);
    }
    return fmt::format("{}.{:02}", whole, fraction);
}

}  // namespace

int32_t ExtensionFunctions::GetDigit(int32_t amount, int32_t count) {
    if (amount == 0) {
        return count + 1;
    }
    while (amount != 0) {
        amount /= 10;
        ++count;
    }
    return count;
}

std::string ExtensionFunctions::FormatMoney(int32_t money, std::span<const char> suffixes,
                                            int32_t min) {
    if (suffixes.empty()) {
        suffixes = kDefaultSuffixes;
    }
    // Dividing by 10^min with min below 1 never shortens the amount.
    if (min < 1) {
        return "Error";
    }
    const int64_t magnitude = std::llabs(static_cast<int64_t>(money));
    const char* sign = money < 0 ? "-" : "";
    const int32_t count = GetDigit(money);
    for (int32_t i = 0; i < count; ++i) {
        const int64_t scale = PowerOfTen(min * i);
        if (GetDigit(static_cast<int32_t>(money / scale)) <= min) {
            const char suffix =
                suffixes[std::min<size_t>(static_cast<size_t>(i), suffixes.size() - 1)];
            return fmt::format("${}{}{}", sign, TwoDecimals(magnitude, scale), suffix);
        }
    }
    return "Error";
}

}  // namespace Tavo::Corrin
