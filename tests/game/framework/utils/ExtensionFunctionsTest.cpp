/*
 * Pins down, mostly through tables of input and expected output, how money amounts are shortened
 * to a number with a suffix and how digits are counted. The tables include zero, negatives and
 * both ends of the 32-bit range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/framework/utils/ExtensionFunctions.h"

namespace {

using Tavo::Corrin::ExtensionFunctions;

// Amounts below 1000 end in a space instead of a letter. Larger ones are divided by 1000 per
// suffix and rounded to at most two decimals without trailing zeros: 1255 becomes 1.255 and then
// 1.26K, while 1004 becomes 1K.
TEST(ExtensionFunctionsTest, FormatMoneyWritesTheShortMoneyText) {
    const struct {
        int32_t money;
        const char* text;
    } cases[] = {
        {0, "$0 "},
        {7, "$7 "},
        {999, "$999 "},
        {1000, "$1K"},
        {1500, "$1.5K"},
        {1050, "$1.05K"},
        {1005, "$1.01K"},  // halves round away from zero
        {1255, "$1.26K"},
        {1004, "$1K"},
        {12345, "$12.35K"},
        {999999, "$1000K"},  // 999.999 rounds up while its integer part still has three digits
        {1000000, "$1M"},
        {2000000, "$2M"},
        {2500000, "$2.5M"},
        {1000000000, "$1B"},
        {std::numeric_limits<int32_t>::max(), "$2.15B"},
        {-1500, "$-1.5K"},
        {-999, "$-999 "},
        {std::numeric_limits<int32_t>::min(), "$-2.15B"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtensionFunctions::FormatMoney(c.money), c.text) << c.money;
    }
}

TEST(ExtensionFunctionsTest, FormatMoneyTakesOtherTablesAndSteps) {
    const char arrows[] = {'<', '>'};
    EXPECT_EQ(ExtensionFunctions::FormatMoney(1500000, arrows), "$1.5>");  // clamped to the table
    EXPECT_EQ(ExtensionFunctions::FormatMoney(1500, {}), "$1.5K");         // no table: the default
    // A step of 2 moves to the next suffix per factor of 100, so 1500 becomes 15 with the first
    // letter.
    EXPECT_EQ(ExtensionFunctions::FormatMoney(1500, ExtensionFunctions::kDefaultSuffixes, 2),
              "$15K");
    EXPECT_EQ(ExtensionFunctions::FormatMoney(123456, ExtensionFunctions::kDefaultSuffixes, 1),
              "$1.23T");  // five steps of ten: the sixth suffix is clamped to the last
    EXPECT_EQ(ExtensionFunctions::FormatMoney(5, ExtensionFunctions::kDefaultSuffixes, 0), "Error");
}

TEST(ExtensionFunctionsTest, GetDigitCountsDecimalDigitsWhateverTheSign) {
    const struct {
        int32_t amount;
        int32_t digits;
    } cases[] = {
        {0, 1},
        {5, 1},
        {-5, 1},
        {10, 2},
        {-45, 2},
        {999, 3},
        {1000, 4},
        {std::numeric_limits<int32_t>::max(), 10},
        {std::numeric_limits<int32_t>::min(), 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtensionFunctions::GetDigit(c.amount), c.digits) << c.amount;
    }
    // The second argument is not simply a number base: 45 is 101101 in binary, which has six
    // digits, yet 4 is expected.
    EXPECT_EQ(ExtensionFunctions::GetDigit(45, 2), 4);
}

}  // namespace
