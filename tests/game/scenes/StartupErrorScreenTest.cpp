/*
 * Checks how a long startup error is broken into lines, first with WrapText alone and then through
 * the text of the built screen.
 */
#include "game/scenes/StartupErrorScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace {

using Main::Scripts::WrapText;

TEST(StartupErrorScreenTest, MessagesBreakAtSpacesThenSeparatorsAndStopAtTheLineLimit) {
    // The dots that mark a cut come on top of the width: at width 4 the last allowed line becomes
    // "bbbb...", seven characters.
    const struct {
        std::string text;
        size_t width;
        size_t maxLines;
        std::string wrapped;
    } cases[] = {
        {"fits as it is", 20, 3, "fits as it is"},
        {"Cannot load: /tmp/assets/levels/GameScene1.json: grounds[2]", 16, 10,
         "Cannot load:\n/tmp/assets/\nlevels/\nGameScene1.\njson: grounds[2]"},
        {"abcdefghij", 4, 10, "abcd\nefgh\nij"},
        {"aaaa bbbb cccc dddd", 4, 2, "aaaa\nbbbb..."},
        {std::string(100'000, 'x'), 30, 24, std::string()},  // filled in below
    };
    for (const auto& c : cases) {
        const std::string wrapped = WrapText(c.text, c.width, c.maxLines);
        // An empty expected text marks the 100,000 character case, where only the shape is
        // checked: 24 lines have 23 breaks.
        if (c.wrapped.empty()) {
            EXPECT_EQ(std::count(wrapped.begin(), wrapped.end(), '\n'), 23);
            EXPECT_TRUE(wrapped.ends_with("..."));
            continue;
        }
        EXPECT_EQ(wrapped, c.wrapped);
    }
}

TEST(StartupErrorScreenTest, TheScreenShowsTheWholeMessage) {
    engine::World world;
    const std::string message =
        "Cannot load scene 'GameScene1': assets/levels/GameScene1.json: "
        "grounds[2].requirements[0].amount: must be at least 1";
    const engine::Text& text = Main::Scripts::BuildStartupErrorScreen(world, message);
    // Lines break at spaces (which go) or after slashes and dots (which stay).
    const auto withoutBreaks = [](std::string s) {
        // Stripping both sides makes the comparison independent of where lines break, while a lost
        // character or added dots would still show.
        std::erase_if(s, [](char c) { return c == ' ' || c == '\n'; });
        return s;
    };
    EXPECT_GT(std::count(text.text.begin(), text.text.end(), '\n'), 1);
    EXPECT_EQ(withoutBreaks(text.text), withoutBreaks(message));
}

}  // namespace
