#pragma once

#include <cstdint>
#include <limits>

namespace Tavo::Corrin::MoneyRange {

// Balances, prices and note counts are stored as 32-bit signed numbers and are never
// negative. Sums and products are worked out wide and held inside that range: a rich wallet
// or a far level stays at the top instead of wrapping round to a negative number.
inline constexpr int64_t kMax = std::numeric_limits<int32_t>::max();

[[nodiscard]] constexpr int32_t Clamp(int64_t amount) {
    return static_cast<int32_t>(amount < 0 ? 0 : (amount > kMax ? kMax : amount));
}

// The same for an amount worked out in floating point; not-a-number counts as nothing.
[[nodiscard]] constexpr int32_t ClampReal(double amount) {
    if (!(amount > 0.0)) {
        return 0;
    }
    return amount >= static_cast<double>(kMax) ? static_cast<int32_t>(kMax)
                                               : static_cast<int32_t>(amount);
}

// What `count` things of `value` each come to.
[[nodiscard]] constexpr int32_t Times(int32_t count, int32_t value) {
    return Clamp(int64_t{count} * value);
}

// a + b, held in the range.
[[nodiscard]] constexpr int32_t Sum(int32_t a, int32_t b) {
    return Clamp(int64_t{a} + b);
}

}  // namespace Tavo::Corrin::MoneyRange
