/*
 * Holds the parts of the list and text helpers that need no template in the header: seeding the
 * generator, splitting text and parsing numbers. Both parsers go through ParseWhole, which trims
 * the text first and answers with the caller's default instead of throwing.
 */
#include "game/framework/utils/EnumerableExtensions.h"

#include <charconv>
#include <string_view>

#include "engine/core/Random.h"

namespace Tavo::Corrin {
namespace {

constexpr int kSeedRange = 1000;

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(" \t\r\n");
    text = text.substr(first, last - first + 1);
    // std::from_chars rejects a leading plus, so "+5" is cut to "5". "+-5" keeps its plus and
    // therefore fails, rather than reading as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    return text;
}

template <class Number>
Number ParseWhole(const std::string& text, Number defaultValue) {
    const std::string_view digits = Trimmed(text);
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing text: "12abc" stops after 12 and gives the default. A number
    // too large for the type sets error and gives the default too.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        return defaultValue;
    }
    return value;
}

}  // namespace

std::mt19937 EnumerableExtensions::FreshGenerator() {
    return std::mt19937(static_cast<uint32_t>(engine::Random::Range(0, kSeedRange)));
}

std::vector<std::string> EnumerableExtensions::SplitString(const std::string& text,
                                                           char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is always added, so "a,,b" gives "a", "" and "b", and an
    // empty text gives one empty piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

float EnumerableExtensions::Parse_Float(const std::string& text, float defaultValue) {
    return ParseWhole(text, defaultValue);
}

int32_t EnumerableExtensions::Parse_Int(const std::string& text, int32_t defaultValue) {
    return ParseWhole(text, defaultValue);
}

}  // namespace Tavo::Corrin
