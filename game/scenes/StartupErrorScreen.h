#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class Text;
class World;
}  // namespace engine

namespace Main::Scripts {

// The screen the window shows when the game cannot start or go on (a broken level map or
// settings asset): the reason, wrapped to fit, and how to leave.
engine::Text& BuildStartupErrorScreen(engine::World& world, std::string_view message);

// `text` in lines of at most `width` characters, broken after a space where it can be,
// else after a path separator or a dot, else inside a word; at most `maxLines` lines, the last
// ending in "..." when the text did not fit.
[[nodiscard]] std::string WrapText(std::string_view text, size_t width, size_t maxLines);

}  // namespace Main::Scripts
