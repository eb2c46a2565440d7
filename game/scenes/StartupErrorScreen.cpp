#include "game/scenes/StartupErrorScreen.h"

#include <algorithm>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/ui/loading/LoadingWidgets.h"

namespace Main::Scripts {
namespace {

constexpr glm::vec2 kCentre{0.5f, 0.5f};
// Characters that fit across the message box at its font size.
constexpr size_t kLineWidth = 32;
constexpr size_t kMaxLines = 24;
constexpr float kMessageFontSize = 56.0f;

// The end of the longest piece of `text` from `start` that fits in `width` characters:
// after its last space, else after its last path separator or dot (files, entries), else at
// the limit.
size_t LineEnd(std::string_view text, size_t start, size_t width) {
    if (text.size() - start <= width) {
        return text.size();
    }
    const std::string_view piece = text.substr(start, width);
    for (const char* separators : {" ", "/."}) {
        if (const size_t at = piece.find_last_of(separators); at != std::string_view::npos) {
            return start + at + 1;
        }
    }
    return start + width;
}

std::string_view WithoutTrailingSpaces(std::string_view line) {
    while (!line.empty() && line.back() == ' ') {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

std::string WrapText(std::string_view text, size_t width, size_t maxLines) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (lines.size() <= maxLines) {
        // A line never starts with the space it broke at.
        start = std::min(text.find_first_not_of(' ', start), text.size());
        if (start == text.size()) {
            break;
        }
        const size_t end = LineEnd(text, start, width);
        lines.push_back(WithoutTrailingSpaces(text.substr(start, end - start)));
        start = end;
    }
    std::string wrapped;
    for (size_t i = 0; i < lines.size() && i < maxLines; ++i) {
        if (i > 0) {
            wrapped += '\n';
        }
        wrapped += lines[i];
    }
    if (lines.size() > maxLines) {
        wrapped += "...";
    }
    return wrapped;
}

engine::Text& BuildStartupErrorScreen(engine::World& world, std::string_view message) {
    namespace Widgets = LoadingWidgets;
    engine::Canvas& canvas = Widgets::AddScreen(world, "StartupErrorScreen", 0);
    engine::Transform& screen = canvas.transform();
    Widgets::AddText(Widgets::AddRect(screen, "Title", kCentre, {0, 900}, {1050, 150}),
                     "Cash Crop cannot start", 80, Widgets::kCream);
    engine::Text& text = Widgets::AddText(
        Widgets::AddRect(screen, "Message", kCentre, {0, 0}, {1050, 1500}),
        WrapText(message, kLineWidth, kMaxLines), kMessageFontSize, Widgets::kCream);
    Widgets::AddText(Widgets::AddRect(screen, "Hint", kCentre, {0, -950}, {1050, 120}),
                     "Press a key or close the window to quit", 44, Widgets::kCream);
    return text;
}

}  // namespace Main::Scripts
