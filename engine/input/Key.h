#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keyboard keys the game and the developer tools read.
enum class Key {
    W,
    A,
    S,
    D,
    Q,
    E,
    R,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Space,
    Return,
    Escape,
    Tab,
    Backspace,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    T,
    Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// The key's name as input scripts write it ("W", "UpArrow", "F11").
[[nodiscard]] std::string_view KeyName(Key key);
[[nodiscard]] std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
