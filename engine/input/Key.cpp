/*
 * Translates keys to names and back through one table indexed by enum value.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {
namespace {

// The order must match the enum: a key inserted there needs its name at the same place here.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "W",         "A",         "S",          "D",     "Q",      "E",      "R",   "UpArrow",
    "DownArrow", "LeftArrow", "RightArrow", "Space", "Return", "Escape", "Tab", "Backspace",
    "F1",        "F2",        "F3",         "F4",    "F5",     "F6",     "F7",  "F8",
    "F9",        "F10",       "F11",        "F12",   "T"};

}  // namespace

std::string_view KeyName(Key key) {
    const int index = static_cast<int>(key);
    // Key::Count and values outside the enum give an empty name.
    return index >= 0 && index < kKeyCount ? kNames[static_cast<size_t>(index)] : "";
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            return static_cast<Key>(i);
        }
    }
    return std::nullopt;
}

}  // namespace engine
